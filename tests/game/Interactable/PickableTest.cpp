/*
 * Checks taking a spawned item into the inventory and the three results Take gives here: Locked,
 * Refused and Taken. SetUp spawns a key that starts locked, so a test has to call ActivateItem on
 * the spawner before the key can be taken. The OnTake counter shows that the event is raised on
 * success alone.
 */
#include "ItemsFixture.h"
#include "game/Interactable/Pickable.h"
#include "game/Inventory/InventoryItem.h"

namespace {

using game::Pickable;

class PickableTest : public testing_support::ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        spawner = &Spawned("LockedSpot");
        ASSERT_TRUE(spawner->Pickable());
        pickable = spawner->Pickable().Get();
        pickable->OnTake.Add([this] { ++takes; });
        key = spawner->Item().Get();
    }

    game::PickableSpawner* spawner = nullptr;
    Pickable* pickable = nullptr;
    const game::InventoryItem* key = nullptr;
    int takes = 0;
};

TEST_F(PickableTest, ALockedItemSaysItsLineAndStaysUntilTheSpawnerActivatesIt) {
    EXPECT_EQ(pickable->Take(), Pickable::TakeResult::Locked);
    EXPECT_EQ(TraceCount("subtitle show \"two (English)\""), 1u) << "the can-not-use line is said";
    EXPECT_TRUE(pickable->GetGameObject().ActiveSelf());
    EXPECT_FALSE(inventory.HasItem(key->_id));
    EXPECT_EQ(takes, 0);

    spawner->ActivateItem();
    pickable->Interact();
    EXPECT_TRUE(inventory.HasItem(key->_id));
    EXPECT_FALSE(pickable->GetGameObject().ActiveSelf()) << "taken items leave the world";
    EXPECT_EQ(takes, 1);
    EXPECT_EQ(TraceCount("inventory put \"key\" (1)"), 1u);
}

TEST_F(PickableTest, AnItemTheFullInventoryRefusesStaysWhereItLies) {
    spawner->ActivateItem();
    // Fills every place with balls, so that the key is refused for lack of room; ActivateItem
    // above rules out the lock as the cause.
    for (int i = 0; i < game::Inventory::InventorySize; ++i) {
        inventory.PutItem(*On<game::PickableSpawner>("HiddenSpot").Item());
    }
    EXPECT_EQ(pickable->Take(), Pickable::TakeResult::Refused);
    EXPECT_FALSE(inventory.HasItem(key->_id));
    EXPECT_TRUE(pickable->GetGameObject().ActiveSelf()) << "it can still be taken once there is room";
    EXPECT_EQ(takes, 0);

    // Using one ball frees one place, and the same pickable then succeeds, so a refusal does not
    // spend it.
    inventory.UseItem(*On<game::PickableSpawner>("HiddenSpot").Item());
    EXPECT_EQ(pickable->Take(), Pickable::TakeResult::Taken);
    EXPECT_EQ(takes, 1);
}

}  // namespace

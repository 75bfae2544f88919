/*
 * Checks two components that take items out of an inventory: a search spot that uses up one copy
 * of its item per interaction, and a remover that uses up a list of items. SetUp hands both the
 * fixture's inventory through Construct before a test touches them. The tests then fill that
 * inventory and judge the result by HasItem, the find counter and the traced "inventory used"
 * lines.
 */
#include "ItemsFixture.h"
#include "game/Interactable/ItemSearcher.h"
#include "game/Interactable/ItemsRemover.h"
#include "game/Inventory/InventoryItem.h"

namespace {

class ItemSearcherTest : public testing_support::ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        searcher = &On<game::ItemSearcher>("KeyHole");
        remover = &On<game::ItemsRemover>("Remover");
        searcher->Construct(inventory);
        remover->Construct(inventory);
        searcher->OnFind.AddListener([this] { ++finds; });
        key = searcher->Item().Get();
        // The ball's item is read off its spawner without spawning it, since the tests need just
        // the item data.
        ball = On<game::PickableSpawner>("HiddenSpot").Item().Get();
    }

    game::ItemSearcher* searcher = nullptr;
    game::ItemsRemover* remover = nullptr;
    const game::InventoryItem* key = nullptr;
    const game::InventoryItem* ball = nullptr;
    int finds = 0;
};

TEST_F(ItemSearcherTest, TakesOneCopyPerUseWhileTheItemIsHeld) {
    inventory.PutItem(*key);
    inventory.PutItem(*ball);
    inventory.PutItem(*key);
    // Starts true and is and-ed at each find. The first use leaves a second key behind, so it is
    // the second use, which takes the last copy, that turns this false.
    bool heldAtFind = true;
    searcher->OnFind.AddListener([&] { heldAtFind = heldAtFind && inventory.HasItem(key->_id); });

    searcher->Interact();
    EXPECT_EQ(finds, 1);
    EXPECT_TRUE(inventory.HasItem(key->_id));
    searcher->Interact();
    EXPECT_EQ(finds, 2);
    EXPECT_FALSE(heldAtFind) << "OnFind comes after the copy left";
    searcher->Interact();
    EXPECT_EQ(finds, 2) << "without the item nothing happens";
    EXPECT_TRUE(inventory.HasItem(ball->_id));
    EXPECT_EQ(TraceCount("inventory used \"key\""), 2u);
}

TEST_F(ItemSearcherTest, RemovesItsListOnceSkippingWhatIsNotHeld) {
    inventory.PutItem(*key);
    inventory.PutItem(*key);
    inventory.PutItem(*key);
    remover->RemoveItems();  // key, key, ball: two keys go, the ball is not held
    EXPECT_TRUE(inventory.HasItem(key->_id));
    EXPECT_EQ(TraceCount("inventory used \"key\""), 2u);
    // One call spends the remover although the ball on its list was not held, so the ball put in
    // afterwards stays.
    EXPECT_FALSE(remover->CanRemove());

    inventory.PutItem(*ball);
    remover->RemoveItems();
    EXPECT_TRUE(inventory.HasItem(key->_id)) << "a second call does nothing";
    EXPECT_TRUE(inventory.HasItem(ball->_id));
}

TEST_F(ItemSearcherTest, UsedBeforeTheLevelGaveTheInventoryLogsAndDoesNothing) {
    // Construct is not called on this new component, so it has no inventory; the failed call must
    // not spend its one use.
    auto& unbuilt = World().CreateGameObject("Loose").AddComponent<game::ItemsRemover>();
    unbuilt.RemoveItems();
    EXPECT_TRUE(unbuilt.CanRemove()) << "still armed for a call once it has the inventory";
    EXPECT_EQ(TraceCount("before the level root gave it the inventory"), 1u);
}

}  // namespace

/*
 * Follows an item's spawner from Spawn, which starts loading the template, to the build of the
 * item when the load completes. ShowItem and ActivateItem may come before that: they are
 * remembered and applied to the new item. The last two tests cover builds that give no item,
 * because the spawner is gone by then or the template has no Pickable on its root.
 */
#include "game/Interactable/ItemsFixture.h"
#include "game/Interactable/Pickable.h"
#include "game/Inventory/InventoryItem.h"

namespace {

class PickableSpawnerTest : public testing_support::ItemsFixture {};

TEST_F(PickableSpawnerTest, BuildsTheItemHiddenAndConstructedUnderItself) {
    auto& spawner = On<game::PickableSpawner>("HiddenSpot");
    spawner.Spawn(&inventory, {}, shower);
    EXPECT_FALSE(spawner.Pickable()) << "nothing is built before the load completes";
    // The item's data can be read before the object exists, as it does not wait for the template.
    EXPECT_EQ(spawner.Item()->Name(), "ball");
    Frames(1);

    ASSERT_TRUE(spawner.Pickable());
    game::Pickable& pickable = *spawner.Pickable();
    EXPECT_EQ(pickable.Id(), 2);
    EXPECT_EQ(pickable.ItemSprite(), "icon_ball");
    EXPECT_EQ(pickable.GetTransform().Parent(), &spawner.GetTransform());
    EXPECT_FALSE(pickable.GetGameObject().ActiveSelf());
    spawner.ShowItem();
    EXPECT_TRUE(pickable.GetGameObject().ActiveSelf());
    EXPECT_EQ(TraceCount("item \"ball\" built at \"HiddenSpot\", hidden"), 1u);
}

TEST_F(PickableSpawnerTest, ShowAndActivateBeforeTheBuildAreAppliedAtIt) {
    auto& hidden = On<game::PickableSpawner>("HiddenSpot");
    auto& locked = On<game::PickableSpawner>("LockedSpot");
    hidden.Spawn(&inventory, {}, shower);
    locked.Spawn(&inventory, {}, shower);
    hidden.ShowItem();
    locked.ActivateItem();
    // Both loads complete within this frame, and with them the two early calls take effect.
    Frames(1);
    ASSERT_TRUE(hidden.Pickable() && locked.Pickable());
    EXPECT_TRUE(hidden.Pickable()->GetGameObject().ActiveSelf());
    // Taken is the proof that the early ActivateItem reached the item.
    EXPECT_EQ(locked.Pickable()->Take(), game::Pickable::TakeResult::Taken);
}

TEST_F(PickableSpawnerTest, ASpawnerDestroyedWhileLoadingBuildsNothing) {
    app.Content().SetLatencyFrames(2);  // the destroy is flushed at the end of the first frame
    auto& spawner = On<game::PickableSpawner>("HiddenSpot");
    spawner.Spawn(&inventory, {}, shower);
    World().Destroy(spawner.GetGameObject());
    // Compared as a difference, so error lines written earlier do not count against the destroyed
    // spawner.
    const std::size_t errorsBefore = TraceCount("error");
    // One frame more than the latency, so the load completes while the test still runs and finds
    // its spawner gone.
    Frames(3);
    EXPECT_EQ(Find<game::Pickable>(), nullptr);
    EXPECT_EQ(TraceCount("item \"ball\" built"), 0u);
    EXPECT_EQ(TraceCount("error"), errorsBefore);
}

// A load refuses such a spawner (see the broken content corpus); one made by code is caught when
// its copy is built.
TEST_F(PickableSpawnerTest, ATemplateWithoutAPickableIsAnErrorNotACrash) {
    auto& spawner = AddWithFields<game::PickableSpawner>(
        World().CreateGameObject("BrokenSpot"),
        R"({"_assetToSpawn": "templates/no_pickable.json", "_item": "data/items.json#ball"})");
    spawner.Spawn(&inventory, {}, shower);
    Frames(1);
    EXPECT_FALSE(spawner.Pickable());
    EXPECT_EQ(TraceCount("templates/no_pickable.json has no Pickable on its root object"), 1u);
    spawner.ShowItem();  // kept for a build that never comes; nothing to act on
    spawner.ActivateItem();
    Frames(1);
}

}  // namespace

#include "game/Bots/BotDoorController.h"

#include "engine/content/ContentManager.h"
#include "tests/game/Bots/ParentsFixture.h"
#include "tests/game/Interactable/DoorFixture.h"

namespace {

class BotDoorControllerTest : public doors_test::DoorFixture {
protected:
    game::Door& Gate() { return DoorNamed("Gate"); }
};

TEST_F(BotDoorControllerTest, AnEntryOpensTheLockedDoorAndClosesItAfterItsTime) {
    const std::size_t mark = Mark();
    VisitGate();
    Frames(1);
    EXPECT_TRUE(Gate().IsOpen());
    EXPECT_EQ(CountFrom(mark, "bot \"Visitor\" opens \"Gate\""), 1u);
    EXPECT_EQ(CountFrom(mark, "door \"Gate\" open"), 1u);
    LeaveGate();
    Frames(60);
    VisitGate();
    Frames(1);
    EXPECT_EQ(CountFrom(mark, "opens \"Gate\""), 1u) << "an entry while the close is pending does nothing";
    Frames(3 * 60 - 62);
    EXPECT_TRUE(Gate().IsOpen());
    Frames(1);
    EXPECT_FALSE(Gate().IsOpen()) << "3 s after the opening entry, with the visitor in the doorway";
    EXPECT_EQ(CountFrom(mark, "bot \"Visitor\" closes \"Gate\""), 1u);
    EXPECT_FALSE(Gate().CanUse()) << "and still locked";

    LeaveGate();
    Frames(30);
    VisitGate();
    Frames(1);
    EXPECT_TRUE(Gate().IsOpen()) << "an entry after the close opens it again";
}

TEST_F(BotDoorControllerTest, ADoorTheBoyOpenedStaysOpenUntilTheClose) {
    Gate().InteractKey();
    Frames(40);
    VisitGate();
    Frames(1);
    EXPECT_TRUE(Gate().IsOpen());
    Frames(3 * 60 - 1);
    EXPECT_TRUE(Gate().IsOpen());
    Frames(1);
    EXPECT_FALSE(Gate().IsOpen());
}

// The door's cooldown refuses a trigger's use; the door carries it out once the cooldown ends.
TEST_F(BotDoorControllerTest, UsesDuringTheDoorsCooldownAreNotLost) {
    Gate().InteractKey();
    Frames(30);
    Gate().Interact();  // the boy closes it; cooling down for 30 frames
    Frames(10);
    VisitGate();
    Frames(1);
    EXPECT_FALSE(Gate().IsOpen()) << "the door does not react while it moves";
    Frames(19);
    EXPECT_TRUE(Gate().IsOpen()) << "it opens for the parent at the cooldown's end";

    // The close falls in the cooldown of the boy's reopening: the door closes when it ends.
    LeaveGate();
    Frames(70);
    Gate().Interact();  // closes; at 101 frames after the entry
    Frames(50);
    Gate().Interact();  // opens again; its cooldown covers the close at 180 frames
    Frames(179 - 151 - 1);
    EXPECT_TRUE(Gate().IsOpen());
    Frames(1);
    EXPECT_TRUE(Gate().IsOpen()) << "the close waits for the cooldown";
    Frames(30);
    EXPECT_FALSE(Gate().IsOpen());
}

class BotDoorInTheHouseTest : public bots_test::ParentsFixture {
protected:
    /// The shipped door template in the doorway of the boy's room; nullptr when it cannot be made.
    game::Door* DoorInTheBoysDoorway() {
        const engine::Template* source = app.Content().LoadTemplate("templates/doors/door.json");
        engine::GameObject* doorway =
            source == nullptr ? nullptr
                              : app.Content().Instantiate(*source, {-7.f, 0.f, 1.5f},
                                                          engine::math::FromEuler({0.f, 0.f, 0.f}));
        return doorway == nullptr ? nullptr : doorway->GetComponentInChildren<game::Door>();
    }
};

// The door template in the test house: Mom's walk to the boy's door passes its trigger.
TEST_F(BotDoorInTheHouseTest, TheDoorTemplateOpensForAParentOnHerWayAndClosesBehindHer) {
    game::Door* door = DoorInTheBoysDoorway();
    ASSERT_NE(door, nullptr);
    Frames(1);
    const std::size_t mark = Mark();
    parents->PatrolMom(1);
    ASSERT_TRUE(RunUntil(20.f, [&] { return door->IsOpen(); }));
    EXPECT_EQ(CountFrom(mark, "bot \"Mom\" opens \"Door\""), 1u);
    EXPECT_EQ(CountFrom(mark, "door \"Door\" open"), 1u);
    EXPECT_EQ(CountFrom(mark, "one-shot \"door_opening\" source \"Door\""), 1u);
    EXPECT_TRUE(RunUntil(3.1f, [&] { return !door->IsOpen(); }));
    EXPECT_EQ(CountFrom(mark, "bot \"Mom\" closes \"Door\""), 1u);
    EXPECT_EQ(CountFrom(mark, "error"), 0u);
}

// The project keeps the boy's layer out of the parents' door triggers: he walks through the
// doorway of a closed door's trigger and the door stays shut.
TEST_F(BotDoorInTheHouseTest, TheBoyWalkingThroughTheParentsTriggerOpensNothing) {
    game::Door* door = DoorInTheBoysDoorway();
    ASSERT_NE(door, nullptr);
    Frames(1);
    const std::size_t mark = Mark();
    for (const float z : {2.5f, 1.5f, 0.5f}) {
        PlaceBoy({-7.f, 0.f, z});
        Frames(5);
    }
    EXPECT_FALSE(door->IsOpen());
    EXPECT_EQ(CountFrom(mark, "opens \"Door\""), 0u);
}

}  // namespace

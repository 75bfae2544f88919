/*
 * Checks that the room flag and its enter and exit events follow the boy's capsule and not a
 * parent's. People are teleported, a frame or more is stepped, and then the flag and the recorded
 * events are compared. The last test replays the steps of a continue from several places.
 */
#include "game/Bots/RoomChecker.h"

#include "tests/game/Bots/ParentsFixture.h"

namespace {

class RoomCheckerTest : public bots_test::ParentsFixture {};

TEST_F(RoomCheckerTest, TheBoyWalkingInAndOutSetsTheFlagAndRaisesTheEvents) {
    // The events are collected in one string, so their order is checked along with their number.
    std::string events;
    room->OnEnter.AddListener([&] { events += "enter "; });
    room->OnExit.AddListener([&] { events += "exit "; });
    EXPECT_TRUE(room->InRoom()) << "he starts in his room";
    PlaceBoy({-7.f, 0.f, 0.f});
    Frames(1);
    EXPECT_FALSE(room->InRoom());
    PlaceBoy({-6.f, 0.f, 3.f});
    Frames(1);
    EXPECT_TRUE(room->InRoom());
    EXPECT_EQ(events, "exit enter ");
}

TEST_F(RoomCheckerTest, AParentWalkingThroughWhileTheBoyStaysInsideChangesNothing) {
    int events = 0;
    room->OnEnter.AddListener([&] { ++events; });
    room->OnExit.AddListener([&] { ++events; });
    PlaceParent(*mom, {-5.f, 0.f, 3.f}, 0.f);
    Frames(2);
    PlaceParent(*mom, {0.f, 0.f, 0.f}, 0.f);
    Frames(2);
    EXPECT_TRUE(room->InRoom()) << "only the boy's colliders count";
    EXPECT_EQ(events, 0);
    // The reverse of the first half: the boy is out and a parent is in, so counting any collider
    // would give true here.
    PlaceBoy({-7.f, 0.f, 0.f});
    PlaceParent(*mom, {-5.f, 0.f, 3.f}, 0.f);
    Frames(2);
    EXPECT_FALSE(room->InRoom()) << "a parent inside is not the boy";
}

// A continue switches the boy's capsule off, puts him at his start in his room and switches it on.
// Wherever he was caught, the room must count him in afterwards.
TEST_F(RoomCheckerTest, AContinueThatPutsTheBoyBackInHisRoomLeavesHimIn) {
    struct Case {
        const char* name;
        glm::vec3 caughtAt;
        int framesSwitchedOff;  // frames between switching off and on again
        const char* events;     // the capsule counts out while it is switched off
    };
    const Case cases[] = {
        {"caught in the corridor", {-2.f, 0.f, 0.f}, 0, "enter "},
        {"caught in his room", {-6.f, 0.f, 3.f}, 0, "exit enter "},
        {"caught in his room, a frame switched off", {-6.f, 0.f, 3.f}, 1, "exit enter "},
        {"caught in the corridor, frames switched off", {-2.f, 0.f, 0.f}, 3, "enter "},
    };
    const glm::vec3 start = Boy().GetTransform().Position();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceBoy(c.caughtAt);
        // PlaceBoy itself switches the capsule off and on. These frames let that settle before the
        // listeners are added, so the string holds just the events of the continue.
        Frames(2);
        std::string events;
        room->OnEnter.AddListener([&] { events += "enter "; });
        room->OnExit.AddListener([&] { events += "exit "; });
        Boy().SetEnabled(false);
        // With 0 frames the capsule goes off and on without a step between, and a boy caught in
        // his room still gives "exit enter ".
        Frames(c.framesSwitchedOff);
        Boy().GetTransform().SetPosition(start);
        Boy().SetEnabled(true);
        Frames(1);
        EXPECT_TRUE(room->InRoom());
        EXPECT_EQ(events, c.events);
        Frames(30);
        EXPECT_TRUE(room->InRoom()) << "and stays in";
        // The listeners refer to this pass's `events`, which ends with the loop body, so they must
        // go before the next pass.
        room->OnEnter.RemoveAllListeners();
        room->OnExit.RemoveAllListeners();
    }
}

}  // namespace

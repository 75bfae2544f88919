#include "game/Bots/RoomChecker.h"

#include "tests/game/Bots/ParentsFixture.h"

namespace {

class RoomCheckerTest : public bots_test::ParentsFixture {};

TEST_F(RoomCheckerTest, TheBoyWalkingInAndOutSetsTheFlagAndRaisesTheEvents) {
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
    PlaceBoy({-7.f, 0.f, 0.f});
    PlaceParent(*mom, {-5.f, 0.f, 3.f}, 0.f);
    Frames(2);
    EXPECT_FALSE(room->InRoom()) << "a parent inside is not the boy";
}

}  // namespace

/*
 * Checks how a level root starts: it builds the boy, spawns items and parents, lifts the curtain
 * and begins the first task after a delay. Each step leaves a trace line, so the tests compare
 * line positions for order and line times for the delay. Slow loads, a stopped time scale and
 * scenes with different parents show which steps wait for which. The last suite checks which
 * parents end up in the bot client.
 */
#include "game/Level/Gameplay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/Bots/Bot.h"
#include "game/Bots/BotClient.h"
#include "game/Level/LevelFixture.h"

namespace {

class GameplayTest : public level_test::LevelFixture {
protected:
    // Looks the root up at each call, as it exists only once Enter has loaded a scene with an
    // object named "Level".
    game::Gameplay& Root() { return On<game::Gameplay>("Level"); }
};

TEST_F(GameplayTest, StartsInItsOrderAndTheFirstTaskFollowsTheBoyAfterTheDelay) {
    CurtainDown();
    Enter("scenes/testlevel.json");
    ASSERT_TRUE(Until("level first task \"Shelf\"", 3.f));

    const std::size_t start = IndexOf("level start");
    // Searching from the level start keeps lines with the same text from before the level out of
    // the comparison.
    std::size_t previous = start;
    for (const char* step :
         {"level player built", "level items spawned 10", "level parents spawned 2", "curtain fade-out begin",
          "level first task in 1.00 s", "level first task \"Shelf\"", "task \"Shelf\" started"}) {
        const std::size_t at = IndexOf(step, start);
        EXPECT_GT(at, previous) << step << " comes after the step before it";
        // Moves on with each step, so the steps must follow one another in the listed order and
        // not merely come after the level start.
        previous = at;
    }
    // The delay counts from the boy being built, not from the level start. One frame of 1/60 s is
    // allowed, as the task can begin only on a frame, and 1e-6 absorbs rounding.
    EXPECT_NEAR(TimeOf("level first task \"Shelf\"") - TimeOf("level player built"), 1.0, 1.0 / 60 + 1e-6);
    EXPECT_EQ(TraceCount("level parent \"Mom\" registered"), 1u);
    EXPECT_EQ(TraceCount("level parent \"Dad\" registered"), 1u);
    ASSERT_NE(Root().GetBotClient(), nullptr);
    // Compares addresses, so the slot must hold the very bot that sits on the object of that name.
    EXPECT_EQ(Root().GetBotClient()->Parent(game::ParentTrigger::Mom), &On<game::Bot>("Mom"));
    EXPECT_EQ(Root().GetBotClient()->Parent(game::ParentTrigger::Dad), &On<game::Bot>("Dad"));
    EXPECT_EQ(World().Log().ErrorCount(), 0u);
}

// The loads take longer than the first-task delay: the curtain waits for the boy, and the first
// task for nothing but the delay.
TEST_F(GameplayTest, TheCurtainWaitsForTheBoyAndTheFirstTaskWaitsForNoItemOrParent) {
    CurtainDown();
    app.Content().SetLatencyFrames(90);  // 1.5 s, longer than the level's delay of 1 s
    Enter("scenes/testlevel.json");
    const std::size_t start = IndexOf("level start");
    // An index equal to the line count means "not found". Here it must be smaller; in the checks
    // after the wait, equality shows that a step has not happened yet.
    ASSERT_LT(start, World().GetTrace().Lines().size());
    Seconds(1.f);
    EXPECT_EQ(IndexOf("level player built", start), World().GetTrace().Lines().size());
    EXPECT_EQ(IndexOf("curtain fade-out begin", start), World().GetTrace().Lines().size())
        << "the curtain stays down while the boy loads";
    EXPECT_EQ(IndexOf("level items spawned", start), World().GetTrace().Lines().size());

    ASSERT_TRUE(Until("level first task \"Shelf\"", 4.f));
    const std::size_t firstTask = IndexOf("level first task \"Shelf\"");
    EXPECT_LT(IndexOf("level player built"), IndexOf("curtain fade-out begin", start));
    // The boy takes about 1.5 s to load and the delay adds 1 s, so the task comes near 2.5 s.
    // Items are spawned after the boy and need 1.5 s of their own, which puts them near 3 s.
    EXPECT_LT(firstTask, IndexOf("item \"item_book\" built")) << "the first task does not wait for the items";
    EXPECT_LT(firstTask, IndexOf("level parent \"Mom\" registered")) << "nor for the parents";
    ASSERT_TRUE(Until("level parent \"Dad\" registered", 2.f));
    EXPECT_EQ(TraceCount("item \"item_marble\" built"), 6u) << "the items still arrive";
}

TEST_F(GameplayTest, APauseDuringTheDelayHoldsTheFirstTaskBack) {
    Enter("scenes/testlevel.json");
    ASSERT_TRUE(Until("level player built", 1.f));
    // Half of the 1 s delay passes before the pause, and the 3 s at time scale 0 must not count.
    // Another 0.4 s makes 0.9 s, still too early; the task must then come within the next 0.2 s.
    Seconds(0.5f);
    World().Time().SetTimeScale(0.f);
    Seconds(3.f);
    EXPECT_EQ(TraceCount("level first task \"Shelf\""), 0u);
    World().Time().SetTimeScale(1.f);
    Seconds(0.4f);
    EXPECT_EQ(TraceCount("level first task \"Shelf\""), 0u);
    ASSERT_TRUE(Until("level first task \"Shelf\"", 0.2f));
}

struct ParentsCase {
    const char* scene;
    int spawned;
    bool mom;  // a parent is filed in the Mom slot
    bool dad;
};

// Builds on GameplayTest for Root(), so every scene listed below needs its root on an object named
// "Level".
class GameplayParentsTest : public GameplayTest, public ::testing::WithParamInterface<ParentsCase> {};

TEST_P(GameplayParentsTest, RegistersTheParentsTheLevelHasBySpeakerType) {
    const ParentsCase& param = GetParam();
    Enter(param.scene);
    ASSERT_TRUE(Until("task \"Window\" started", 2.f)) << "the level starts whatever parents it has";
    // A parent registers only after its own load, so some more time passes before the slots are
    // read.
    Seconds(0.2f);
    EXPECT_EQ(TraceCount("level parents spawned " + std::to_string(param.spawned)), 1u);
    const game::BotClient* client = Root().GetBotClient();
    ASSERT_NE(client, nullptr);
    // Comparing "is filled" with the expected flag also checks that a slot stays empty where no
    // parent belongs, as with Mom's in the swapped scene.
    EXPECT_EQ(client->Parent(game::ParentTrigger::Mom) != nullptr, param.mom);
    EXPECT_EQ(client->Parent(game::ParentTrigger::Dad) != nullptr, param.dad);
    EXPECT_EQ(Find<game::Bot>() != nullptr, param.spawned > 0);
    EXPECT_EQ(World().Log().ErrorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Levels, GameplayParentsTest,
                         ::testing::Values(ParentsCase{"scenes/level_no_parents.json", 0, false, false},
                                           ParentsCase{"scenes/level_only_dad.json", 1, false, true},
                                           // Mom's spawner builds a parent with Dad's voice.
                                           ParentsCase{"scenes/level_swapped.json", 1, false, true}));

}  // namespace

/*
 * Checks what the handles of a parent's spawner do to the parent: give it a new home, send it to a
 * target, switch its search for the boy. SetUp waits for Dad's registration, by which time Mom is
 * built as well, and takes her from her spawner. BotMover's Continue serves as the probe for the
 * home, since it puts the parent there within a frame, wherever a walk had led. The late test
 * slows the loading down to call the handles while there is no parent yet.
 */
#include "game/Spawners/BotSpawner.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/Bots/Bot.h"
#include "game/Bots/BotMover.h"
#include "game/Bots/BotVision.h"
#include "game/Level/LevelFixture.h"

namespace {

/// The test level with both parents built: Mom at (5, 0, 4) facing -z, Dad at (6, 0, -4).
class BotSpawnerTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        Enter("scenes/testlevel.json");
        ASSERT_TRUE(Until("level parent \"Dad\" registered", 1.f));
        momSpawner = &On<game::BotSpawner>("MomSpawner");
        // The handle is empty until the parent is built, so it is checked before the raw pointer
        // is taken from it.
        ASSERT_TRUE(momSpawner->GetBot());
        mom = momSpawner->GetBot().Get();
    }

    // Asks the agent anew at each call, so the result follows a walk.
    [[nodiscard]] glm::vec3 MomAt() const { return mom->BotMover().Agent().GetTransform().Position(); }

    game::BotSpawner* momSpawner = nullptr;
    game::Bot* mom = nullptr;
};

TEST_F(BotSpawnerTest, BuildsTheParentUnderItselfWiredAndCalm) {
    EXPECT_EQ(mom->GetTransform().Parent(), &momSpawner->GetTransform());
    EXPECT_EQ(mom->GetGameObject().Name(), "Mom");
    EXPECT_LT(glm::distance(MomAt(), glm::vec3(5.f, 0.f, 4.f)), 1e-3f);
    EXPECT_FALSE(mom->BotVision().NeedSearch) << "the search starts off";
    EXPECT_EQ(TraceCount("bot \"Mom\" built at \"MomSpawner\""), 1u);
    EXPECT_EQ(TraceCount("bot \"Dad\" built at \"DadSpawner\""), 1u);
}

TEST_F(BotSpawnerTest, ANewHomeMovesNothingNowAndIsWhereAContinueLeavesTheParent) {
    engine::GameObject& kitchen = Object("CheckKitchen");
    momSpawner->SetBotDefaultPlace(&kitchen);
    // Long enough to expose an unwanted walk: in the target test below, the same second takes her
    // more than 0.5 m away.
    Seconds(1.f);
    EXPECT_LT(glm::distance(MomAt(), glm::vec3(5.f, 0.f, 4.f)), 1e-3f) << "the parent does not move now";
    mom->BotMover().Continue();
    Frames(1);
    EXPECT_LT(glm::distance(MomAt(), kitchen.GetTransform().Position()), 0.05f);
}

TEST_F(BotSpawnerTest, ATargetSendsTheParentAndKeepsItsHome) {
    engine::GameObject& corridor = Object("CheckCorridor");
    momSpawner->SetBotTarget(&corridor);
    // The 0.3 m leave room for a destination that was moved onto the navigation mesh.
    EXPECT_LT(glm::distance(mom->BotMover().Agent().Destination(), corridor.GetTransform().Position()), 0.3f);
    Seconds(1.f);
    EXPECT_GT(glm::distance(MomAt(), glm::vec3(5.f, 0.f, 4.f)), 0.5f) << "she walks";
    mom->BotMover().Continue();
    Frames(1);
    EXPECT_LT(glm::distance(MomAt(), glm::vec3(5.f, 0.f, 4.f)), 0.05f) << "home is still the spawner";
}

TEST_F(BotSpawnerTest, ANewHomeAndGoWalksThereAndStays) {
    engine::GameObject& kitchen = Object("CheckKitchen");
    momSpawner->SetBotDefaultPlaceAndGoTo(&kitchen);
    Seconds(3.f);
    EXPECT_LT(glm::distance(MomAt(), kitchen.GetTransform().Position()), 0.5f);
    // The walk alone may end up to 0.5 m off. Continue then has to bring her within 0.05 m of the
    // kitchen, which shows that the home has changed and not just the target.
    mom->BotMover().Continue();
    Frames(1);
    EXPECT_LT(glm::distance(MomAt(), kitchen.GetTransform().Position()), 0.05f);
    EXPECT_EQ(TraceCount("bot \"Mom\" home \"CheckKitchen\""), 1u);
    EXPECT_EQ(TraceCount("bot \"Mom\" goes to \"CheckKitchen\""), 1u);
}

TEST_F(BotSpawnerTest, TheSearchSwitchesOnAndOff) {
    momSpawner->SetCheckPlayerState(true);
    EXPECT_TRUE(mom->BotVision().NeedSearch);
    momSpawner->SetCheckPlayerState(false);
    EXPECT_FALSE(mom->BotVision().NeedSearch);
    momSpawner->SetBotTarget(nullptr);  // a wiring fault is reported, not a crash
    // Counts the errors of the whole test, so the switching above must not have logged one either.
    EXPECT_EQ(World().Log().ErrorCount(), 1u);
}

class BotSpawnerLateTest : public level_test::LevelFixture {};

TEST_F(BotSpawnerLateTest, HandlesDoNothingBeforeTheParentIsBuilt) {
    // Has to be set before the level is entered. The 30 frames open a gap in which the boy is
    // built and the parent is not, and the handles are called inside it.
    app.Content().SetLatencyFrames(30);
    Enter("scenes/testlevel.json");
    ASSERT_TRUE(Until("level player built", 2.f));
    auto& spawner = On<game::BotSpawner>("MomSpawner");
    ASSERT_FALSE(spawner.GetBot());
    // Calls made this early are dropped, not kept for the build: the parent turns up with its
    // search off and stays at the spawner. PickableSpawner differs here and does apply early calls
    // later.
    spawner.SetCheckPlayerState(true);
    spawner.SetBotDefaultPlaceAndGoTo(&Object("CheckKitchen"));
    ASSERT_TRUE(Until("level parent \"Mom\" registered", 1.f));
    ASSERT_TRUE(spawner.GetBot());
    EXPECT_FALSE(spawner.GetBot()->BotVision().NeedSearch);
    // Time for a walk to the kitchen to show, had the early call been remembered.
    Seconds(1.f);
    EXPECT_LT(glm::distance(spawner.GetBot()->GetTransform().Position(), glm::vec3(5.f, 0.f, 4.f)), 1e-3f);
}

}  // namespace

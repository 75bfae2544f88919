/*
 * Checks a whole parent: how sight, the room check, the chase and the catch work together. Seeing
 * the boy, or finding him out of his room, makes the parent angry, has it say one line and starts
 * the chase; getting close enough leads to a catch, which costs the boy health. Anger blocks
 * further lines and catches until the boy's continue resets the parent. Most tests raise the sight
 * event directly instead of waiting for the parent's vision, then count trace lines and catches.
 */
#include "game/Bots/Bot.h"

#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "game/Bots/BotAttack.h"
#include "game/Messages/MessageShower.h"
#include "tests/game/Bots/ParentsFixture.h"

namespace {

class BotTest : public bots_test::ParentsFixture {
protected:
    void SetUp() override {
        ParentsFixture::SetUp();
        // Counts catches by either parent, while the continue counter below follows Mom alone.
        player->OnCatched.AddListener([this] { ++catches; });
        mom->OnContinue.Add([this] { ++momContinues; });
    }
    void SeeBoy(game::Bot& bot) { bot.BotVision().onSawPlayer.Raise(Boy(), false); }
    // What the boy's continue does to the parents: lines allowed again, then his continue event.
    void ContinueBoy() {
        player->MessageShower().Continue();
        player->OnContinue.Invoke();
    }

    int catches = 0;
    int momContinues = 0;
};

TEST_F(BotTest, ASightingAngersOnceUntilAContinueWithOneFoundLine) {
    const std::size_t mark = Mark();
    SeeBoy(*mom);
    EXPECT_TRUE(mom->IsAngry());
    EXPECT_TRUE(mom->BotMover().IsChasing());
    EXPECT_EQ(CountFrom(mark, "subtitle show"), 1u);
    EXPECT_EQ(CountFrom(mark, "speaker Mom"), 1u);
    SeeBoy(*mom);
    mom->BotMover().onCheck.Raise(false);  // a failed room check too: the boy is not in his room
    EXPECT_EQ(CountFrom(mark, "subtitle show"), 1u) << "no second line while angry";
    ContinueBoy();
    EXPECT_FALSE(mom->IsAngry());
    EXPECT_EQ(momContinues, 1);
    SeeBoy(*mom);
    EXPECT_TRUE(mom->IsAngry());
}

TEST_F(BotTest, EachFoundLineIsPickedAndAnEmptyListSaysNothingButAngers) {
    std::size_t mark = Mark();
    // Each round ends with a continue, because a parent who is still angry would not speak again.
    // Thirty rounds give both lines ample chance to be picked.
    for (int i = 0; i < 30; ++i) {
        SeeBoy(*mom);
        ContinueBoy();
    }
    EXPECT_GT(CountFrom(mark, "mom_found_1_en"), 0u);
    EXPECT_GT(CountFrom(mark, "mom_found_2_en"), 0u);
    SetField(*mom, "_foundPlayerPhrases", "[]");
    mark = Mark();
    SeeBoy(*mom);
    EXPECT_TRUE(mom->IsAngry());
    EXPECT_TRUE(mom->BotMover().IsChasing());
    EXPECT_EQ(CountFrom(mark, "subtitle show"), 0u);
    EXPECT_EQ(CountFrom(mark, "error"), 0u);
}

TEST_F(BotTest, TheRoomCheckAngersWithTheDoorLineOrTalksWhenItPasses) {
    std::size_t mark = Mark();
    // The argument says whether to talk when the check passes; it does not decide whether the
    // check passes.
    mom->BotMover().onCheck.Raise(false);
    EXPECT_FALSE(mom->IsAngry()) << "the boy is in his room";
    EXPECT_EQ(CountFrom(mark, "subtitle show"), 0u) << "a passing check without talk says nothing";
    mom->BotMover().onCheck.Raise(true);
    EXPECT_EQ(CountFrom(mark, "mom_checked_en\" source \"MomVoice\""), 1u);
    PlaceBoy({0.f, 0.f, 0.f});
    Frames(1);
    mark = Mark();
    // Talking is asked for, but the failed check takes precedence: the door line is heard and the
    // checked line is not.
    mom->BotMover().onCheck.Raise(true);
    EXPECT_TRUE(mom->IsAngry());
    EXPECT_EQ(CountFrom(mark, "mom_open_door_en"), 1u) << "cuts in with the door line";
    EXPECT_EQ(CountFrom(mark, "one-shot \"mom_checked"), 0u);
}

TEST_F(BotTest, TheCatchHappensOnceUntilAContinueAndAContinueResetsEveryPart) {
    // The camera's object is inactive until the catch, so the search is asked to include inactive
    // children.
    auto* camera = Object("Mom").GetComponentInChildren<engine::VirtualCamera>(true);
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->GetGameObject().ActiveSelf());
    PlaceBoy({0.f, 0.f, 0.f});
    PlaceParent(*mom, {3.f, 0.f, 0.f}, -90.f);
    SeeBoy(*mom);
    ASSERT_TRUE(RunUntil(3.f, [&] { return catches > 0; })) << "runs at the boy and catches him";
    const glm::vec3 boy = Boy().GetTransform().Position();
    EXPECT_LE(glm::distance(mom->GetTransform().Position(), boy), 1.f + 1e-3f);
    EXPECT_TRUE(camera->GetGameObject().ActiveSelf()) << "the catch view is on";
    EXPECT_EQ(engine::VirtualCamera::Live(World()), camera);
    // The boy starts with 3, and a catch takes one; two catches in the next test leave 1.
    EXPECT_EQ(player->Health(), 2);
    Frames(30);
    EXPECT_EQ(catches, 1) << "the catch distance on later frames makes no second catch";
    EXPECT_EQ(TraceCount("animation \"Mom\" state \"Attack\""), 1u);
    // Nothing here calls ContinueBoy: the catch itself leads to the continue, which also brings
    // Mom home and turns her camera off.
    ASSERT_TRUE(RunUntil(4.f, [&] { return momContinues > 0; })) << "the boy's continue behind the curtain";
    EXPECT_FALSE(mom->IsAngry());
    EXPECT_FALSE(mom->BotMover().IsChasing());
    EXPECT_FALSE(camera->GetGameObject().ActiveSelf());
    EXPECT_EQ(engine::VirtualCamera::Live(World()), nullptr);
    EXPECT_LT(glm::distance(mom->GetTransform().Position(), glm::vec3(5.f, 0.f, 4.f)), 0.05f) << "at home";
    EXPECT_EQ(momContinues, 1);
    // The continue cleared her anger, so a new sighting starts a second chase, this time from
    // home.
    SeeBoy(*mom);
    ASSERT_TRUE(RunUntil(8.f, [&] { return catches > 1; })) << "catches again after the continue";
}

TEST_F(BotTest, BothParentsCatchOnceEachBeforeTheContinue) {
    PlaceBoy({0.f, 0.f, 0.f});
    PlaceParent(*mom, {2.f, 0.f, 0.f}, -90.f);
    PlaceParent(*dad, {-2.f, 0.f, 0.f}, 90.f);
    SeeBoy(*mom);
    SeeBoy(*dad);
    // Each parent keeps its own record of having caught the boy, so one catch does not block the
    // other's.
    ASSERT_TRUE(RunUntil(3.f, [&] { return catches == 2; }));
    EXPECT_EQ(player->Health(), 1);
}

TEST_F(BotTest, VictoryFreezesAChasingParentStillAngryAndItDoesNotCatch) {
    PlaceBoy({0.f, 0.f, 0.f});
    PlaceParent(*mom, {6.f, 0.f, 0.f}, -90.f);
    SeeBoy(*mom);
    // Ten frames get the chase going but are far too few to cover the 6 m, so the victory comes
    // before any catch.
    Frames(10);
    player->Victory();
    Frames(1);
    const glm::vec3 frozenAt = mom->GetTransform().Position();
    Frames(180);
    EXPECT_TRUE(mom->IsAngry());
    EXPECT_TRUE(mom->BotMover().IsFrozen());
    EXPECT_EQ(catches, 0);
    EXPECT_LT(glm::distance(mom->GetTransform().Position(), frozenAt), 0.1f) << "stops where it stands";
}

TEST_F(BotTest, AParentsBodyBlocksTheBoy) {
    PlaceParent(*mom, {2.f, 0.f, 0.f}, -90.f);
    PlaceBoy({0.f, 0.f, 0.f});
    // Unblocked, 30 moves of 0.1 would take him to x = 3, past her at x = 2. He has to stop by
    // 1.35, with 0.01 allowed on top.
    for (int i = 0; i < 30; ++i) {
        Boy().Move({0.1f, 0.f, 0.f});
    }
    EXPECT_LT(Boy().GetTransform().Position().x, 2.f - 0.3f - 0.35f + 0.01f) << "stopped at her capsule";
}

TEST_F(BotTest, AFrozenParentThatSeesTheBoySaysItsLineButDoesNotMove) {
    player->Victory();
    const glm::vec3 standing = mom->GetTransform().Position();
    const std::size_t mark = Mark();
    // Anger and movement are separate: the sighting still angers her and brings her line, but the
    // frozen mover refuses the chase.
    SeeBoy(*mom);
    Frames(120);
    EXPECT_TRUE(mom->IsAngry());
    EXPECT_FALSE(mom->BotMover().IsChasing());
    EXPECT_EQ(CountFrom(mark, "subtitle show"), 1u);
    EXPECT_LT(glm::distance(mom->GetTransform().Position(), standing), 1e-3f);
}

}  // namespace

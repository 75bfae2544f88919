/*
 * Checks the object that holds the two parents and hands them their patrols. It keeps one slot for
 * Mom and one for every other speaker, sends a patrol to the slot its trigger names, and passes
 * the player's continue on to its own listeners through the registered parents. Most tests build a
 * client of their own, while one listens on the client the fixture already has.
 */
#include "game/Bots/BotClient.h"

#include "game/Messages/MessageShower.h"
#include "tests/game/Bots/ParentsFixture.h"

namespace {

class BotClientTest : public bots_test::ParentsFixture {
protected:
    engine::Transform& Point(glm::vec3 position) {
        engine::GameObject& object = World().CreateGameObject("Point");
        object.GetTransform().SetPosition(position);
        return object.GetTransform();
    }
};

TEST_F(BotClientTest, SlotsFollowTheSpeakerTypeAndPatrolsTheTrigger) {
    game::BotClient client(player->MessageShower());
    EXPECT_EQ(client.Parent(game::ParentTrigger::Mom), nullptr);
    client.AddParent(*mom, game::SpeakerType::Mom);
    client.AddParent(*dad, game::SpeakerType::Boy);
    EXPECT_EQ(client.Parent(game::ParentTrigger::Mom), mom);
    EXPECT_EQ(client.Parent(game::ParentTrigger::Dad), dad) << "any other speaker fills the dad slot";
    EXPECT_EQ(client.Parent(game::ParentTrigger::None), dad);
    int checked = 0;
    // The point is where Mom already stands, so she arrives inside this call and no frame has to
    // run.
    client.StartPatrol(Point(mom->GetTransform().Position()), game::ParentTrigger::Mom, false, 0.f,
                       [&] { ++checked; });
    EXPECT_EQ(TraceCount("bot \"Mom\" arrived"), 1u) << "Mom was sent, already at the point";
    EXPECT_EQ(TraceCount("bot \"Dad\" arrived"), 0u);
}

TEST_F(BotClientTest, APatrolForAnEmptySlotRunsItsCallbackSoTheChainGoesOn) {
    game::BotClient client(player->MessageShower());
    client.AddParent(*mom, game::SpeakerType::Mom);
    int checked = 0;
    // The callback runs at once, without waiting out the 2 s delay, as there is nobody to count it
    // down.
    client.StartPatrol(Point({0.f, 0.f, 0.f}), game::ParentTrigger::Dad, true, 2.f, [&] { ++checked; });
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(TraceCount("went to an empty slot"), 1u);
}

TEST_F(BotClientTest, OneContinueIsPassedOnOncePerRegisteredParentAfterItsReset) {
    // The stand-in's client holds both parents.
    std::vector<bool> momAngryAtRaise;
    parents->Client()->OnContinue.Add([&] { momAngryAtRaise.push_back(mom->IsAngry()); });
    mom->BotVision().onSawPlayer.Raise(Boy(), false);
    player->OnContinue.Invoke();
    // Two entries for two parents, both calm. Were the event passed on before the reset, Mom's
    // anger would show as true.
    EXPECT_EQ(momAngryAtRaise, (std::vector<bool>{false, false}));

    game::BotClient lonely(player->MessageShower());
    int raised = 0;
    lonely.OnContinue.Add([&] { ++raised; });
    player->OnContinue.Invoke();
    EXPECT_EQ(raised, 0) << "with no parent, never";
    lonely.AddParent(*dad, game::SpeakerType::Dad);
    player->OnContinue.Invoke();
    EXPECT_EQ(raised, 1);
}

}  // namespace

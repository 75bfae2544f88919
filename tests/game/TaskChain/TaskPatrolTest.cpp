#include <gtest/gtest.h>

#include <memory>

#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentManager.h"
#include "game/Bots/BotClient.h"
#include "game/Inventory/Inventory.h"
#include "game/TaskChain/SimpleInteractTask.h"
#include "tests/game/Bots/ParentsFixture.h"

namespace {

/// The test house with both parents registered in the stand-in's bot client, and the chain of
/// tests/data/game/templates/patrol_chain.json built in it: CallMom (its one use line lasts 1 s;
/// it sends Mom, patrol delay 0.5 s, to "Check" in the corridor at (3, 0, 0)) -> AfterPatrol.
class TaskPatrolTest : public bots_test::ParentsFixture {
protected:
    void SetUp() override {
        ParentsFixture::SetUp();
        PlaceBoy({-7.f, 0.f, 4.f});  // in his room: the check finds him there
        engine::GameObject* chain =
            chainContent.Instantiate(*chainContent.LoadTemplate("templates/patrol_chain.json"),
                                     glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
        ASSERT_NE(chain, nullptr);
        for (const engine::Transform* child : chain->GetTransform().Children()) {
            engine::GameObject& object = child->GetGameObject();
            if (object.Name() == "CallMom") {
                callMom = object.GetComponent<game::SimpleInteractTask>();
            } else if (object.Name() == "AfterPatrol") {
                afterPatrol = object.GetComponent<game::SimpleInteractTask>();
            }
        }
        ASSERT_TRUE(callMom && afterPatrol);
        callMom->Construct(inventory, *player, *parents->Client());
        callMom->Interact();
        mark = Mark();
    }

    engine::ContentLibrary chainLibrary{std::string(TIPTOE_TEST_DATA_DIR) + "/game"};
    engine::ContentManager chainContent{app.World(), chainLibrary};
    game::Inventory inventory;
    game::SimpleInteractTask* callMom = nullptr;
    game::SimpleInteractTask* afterPatrol = nullptr;
    std::size_t mark = 0;
};

TEST_F(TaskPatrolTest, TheCalledParentPatrolsAndTheNextTaskStartsAsSheTurnsHome) {
    ASSERT_TRUE(RunUntil(1.5f, [&] { return CountFrom(mark, "\"CallMom\" calls Mom to \"Check\"") == 1; }));
    EXPECT_EQ(CountFrom(mark, "\"AfterPatrol\" started"), 0u);
    ASSERT_TRUE(RunUntil(20.f, [&] { return CountFrom(mark, "bot \"Mom\" turns home") == 1; }));
    const std::size_t home = IndexOf("bot \"Mom\" turns home", mark);
    EXPECT_LT(home, IndexOf("\"CallMom\" next \"AfterPatrol\"", mark));
    EXPECT_EQ(CountFrom(mark, "\"AfterPatrol\" started"), 1u);
    EXPECT_TRUE(afterPatrol->IsActive());
}

TEST_F(TaskPatrolTest, AContinueDuringThePatrolStartsTheNextTaskAtOnceAndOnlyOnce) {
    ASSERT_TRUE(RunUntil(3.f, [&] { return CountFrom(mark, "bot \"Mom\" patrol to") == 1; }));
    player->OnContinue.Invoke();  // both parents reset and each passes the continue on
    EXPECT_EQ(CountFrom(mark, "\"AfterPatrol\" started"), 1u);
    Seconds(20.f);
    EXPECT_EQ(CountFrom(mark, "\"AfterPatrol\" started"), 1u) << "the stopped patrol never calls back";
    EXPECT_EQ(CountFrom(mark, "\"CallMom\" next"), 1u);
    EXPECT_TRUE(afterPatrol->IsActive());
}

}  // namespace

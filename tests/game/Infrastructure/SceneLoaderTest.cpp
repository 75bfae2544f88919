#include "game/Infrastructure/Entry.h"
#include "support/GameFixture.h"

namespace {

// At most one scene load is in flight: a later one replaces it, and the replaced load builds
// nothing and runs no completion.
class SceneLoaderReplaceTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.LoadFirstScene());
        Seconds(2.5f);
        ASSERT_TRUE(game::Entry::Instance);
    }
    game::SceneLoader& Loader() { return game::Entry::Instance->GetSceneLoader(); }
};

TEST_F(SceneLoaderReplaceTest, ALevelButtonAfterTheCurtainCoversDropsTheEarlierLoadAndItsCompletion) {
    Loader().LoadSecondAct();
    Seconds(3.f);
    app.Content().SetLatencyFrames(30);
    const std::size_t mark = World().GetTrace().Lines().size();
    Loader().Restart();  // the empty scene's completion would load act 2 again
    while (IndexOf("scene load asked scenes/empty.json", mark) == World().GetTrace().Lines().size()) {
        Frames(1);
    }
    Loader().LoadMenuScene();
    Seconds(5.f);
    EXPECT_EQ(TraceCount("scene load dropped scenes/empty.json"), 1u);
    EXPECT_EQ(IndexOf("scene loaded scenes/empty.json", mark), World().GetTrace().Lines().size());
    EXPECT_EQ(IndexOf("scene load asked scenes/act2.json", mark), World().GetTrace().Lines().size())
        << "the dropped load's completion never ran";
    EXPECT_LT(IndexOf("scene loaded scenes/menu.json", mark), World().GetTrace().Lines().size());
}

}  // namespace

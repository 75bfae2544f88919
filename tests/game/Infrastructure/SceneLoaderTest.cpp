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

// The pause screen stops time; leaving it for the menu (or a level ending under it) must not hand
// the frozen time scale to the next scene. Time is scaled by 1 again once a scene loads.
TEST_F(SceneLoaderReplaceTest, ASceneLoadedFromAPauseRunsInTime) {
    Loader().LoadSecondAct();
    Seconds(3.f);
    World().Time().SetTimeScale(0.f);
    const std::size_t mark = Mark();
    Loader().LoadMenuScene();
    Seconds(3.f);
    ASSERT_EQ(CountFrom(mark, "scene loaded scenes/menu.json"), 1u);
    EXPECT_EQ(World().Time().TimeScale(), 1.f);
    EXPECT_EQ(CountFrom(mark, "time scale 1"), 1u);
    const double before = static_cast<double>(World().Time().Time());
    Seconds(1.f);
    EXPECT_NEAR(static_cast<double>(World().Time().Time()) - before, 1.0, 1e-3)
        << "scaled time runs in the menu";
}

}  // namespace

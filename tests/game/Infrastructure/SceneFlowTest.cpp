/*
 * Runs the application from its first scene and checks the services that Entry holds, the scene
 * loads and the curtain around them. Each step asks the loader for something, lets seconds of
 * frames pass for the fades and loads to finish, then reads the trace. Trace counts cover the
 * whole run, including SetUp, so tests that care about later events take a mark or an earlier
 * count first. The last two tests check the starting settings and their change event.
 */
#include "game/Infrastructure/Entry.h"
#include "support/GameFixture.h"

namespace {

// The app shell over the game's own content: the first scene, the menu and the acts.
class SceneFlowTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.LoadFirstScene());
        Seconds(2.f);
        ASSERT_TRUE(game::Entry::Instance);
    }
    game::SceneLoader& Loader() { return game::Entry::Instance->GetSceneLoader(); }
};

TEST_F(SceneFlowTest, StartMakesTheServicesAndAsksForTheMenuOnce) {
    const game::Entry& root = *game::Entry::Instance;
    EXPECT_EQ(root.Level, game::Level::Home);
    EXPECT_EQ(root.Complexity, game::Complexity::Normal);
    EXPECT_FLOAT_EQ(root.GetSettings().Sens(), 1.f);
    EXPECT_TRUE(root.GetSettings().MusicIsOn && root.GetSettings().SoundsIsOn);
    EXPECT_EQ(root.GetLocalizationService().Current(), game::Language::English);
    EXPECT_EQ(TraceCount("scene loaded scenes/menu.json"), 1u);
    EXPECT_EQ(TraceCount("ads settings pause-on-background off"), 1u);
}

TEST_F(SceneFlowTest, SecondRootRemovesItselfAndChangesNothing) {
    // The reference turns empty once its object is destroyed, which is how the test sees the
    // second root remove itself.
    engine::Ref<engine::GameObject> copy(World().CreateGameObject("Root copy"));
    copy->AddComponent<game::Entry>();
    const game::Entry* first = game::Entry::Instance.Get();
    Seconds(2.f);
    EXPECT_FALSE(copy);
    EXPECT_EQ(game::Entry::Instance.Get(), first);
    EXPECT_EQ(TraceCount("scene load asked scenes/menu.json"), 1u);
}

TEST_F(SceneFlowTest, OnLoadedIsRaisedOncePerRun) {
    Loader().LoadMenuScene();
    Seconds(3.f);
    // One load comes from SetUp and one from the call above, yet the controller is built once.
    EXPECT_EQ(TraceCount("scene loaded scenes/menu.json"), 2u);
    EXPECT_EQ(TraceCount("ads controller built"), 1u) << "content wires OnLoaded to AdController.Construct";
}

TEST_F(SceneFlowTest, RestartLoadsTheEmptySceneThenTheSameActWithOneFadeIn) {
    // Set by hand to something other than the starting Home, so a restart that reset the level
    // would be noticed.
    game::Entry::Instance->Level = game::Level::Christmas;
    Loader().LoadSecondAct();
    Seconds(4.f);
    ASSERT_EQ(TraceCount("scene loaded scenes/act2.json"), 1u);
    const std::size_t fadesBefore = TraceCount("fade-in begin");
    // Act 2 is already in the trace from the first load; searching from this mark finds the
    // restart's own load.
    const std::size_t mark = World().GetTrace().Lines().size();

    Loader().Restart();
    Seconds(4.f);
    // One more fade-in for two scene loads means the curtain stays down across the empty scene.
    EXPECT_EQ(TraceCount("fade-in begin"), fadesBefore + 1);
    const double empty = TimeOf("scene loaded scenes/empty.json", mark);
    const double act = TimeOf("scene loaded scenes/act2.json", mark);
    EXPECT_GT(empty, 0.0);
    EXPECT_GT(act, empty);
    EXPECT_EQ(game::Entry::Instance->Level, game::Level::Christmas) << "a restart keeps the level";
}

TEST_F(SceneFlowTest, CutsceneLeavesTheCurrentActAlone) {
    Loader().LoadThirdAct();
    Seconds(3.f);
    Loader().LoadCutscene();
    Seconds(3.f);
    // Act 3 was loaded once before the cutscene, so only a load after this mark proves that
    // Restart goes back to it.
    const std::size_t mark = World().GetTrace().Lines().size();
    Loader().Restart();
    Seconds(4.f);
    EXPECT_GT(TimeOf("scene loaded scenes/act3.json", mark), 0.0);
}

TEST_F(SceneFlowTest, ShowCurtainRunsTheCallbackThenLiftsTheCurtain) {
    int shown = 0;
    Loader().ShowCurtain([&] { ++shown; });
    Seconds(1.5f);
    EXPECT_EQ(shown, 1);
    Seconds(1.5f);
    // The count includes fade-outs from startup, so one alone would not prove that this curtain
    // lifted.
    EXPECT_GT(TraceCount("fade-out end"), 1u);
}

class MobileSettingsTest : public testing_support::GameFixture {
protected:
    MobileSettingsTest() : GameFixture(TIPTOE_DEFAULT_CONTENT_DIR, true, std::nullopt) {}
};

TEST_F(MobileSettingsTest, PhoneBuildStartsWithSensitivity200AndTheFallbackLanguage) {
    ASSERT_TRUE(app.LoadFirstScene());
    // Two frames are enough here because the settings are read from Entry itself and no menu load
    // is awaited.
    Frames(2);
    EXPECT_TRUE(game::Entry::Instance->IsMobile());
    EXPECT_FLOAT_EQ(game::Entry::Instance->GetSettings().Sens(), 200.f);
    EXPECT_EQ(game::Entry::Instance->GetLocalizationService().Current(), game::Language::Russian);
}

TEST(SettingsTest, EveryWriteOfSensRaisesOnSensAlsoUnchanged) {
    game::Settings settings(false);
    std::vector<float> seen;
    settings.OnSens.Add([&](float value) { seen.push_back(value); });
    // The desktop settings already start at 1, so this write changes nothing and must still be
    // reported.
    settings.SetSens(1.f);
    settings.SetSens(3.f);
    EXPECT_EQ(seen, (std::vector<float>{1.f, 3.f}));
}

}  // namespace

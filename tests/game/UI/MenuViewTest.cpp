/*
 * Follows a menu button press from the chosen level through the curtain's fade-in to the loaded
 * scene, with the interstitial request made along the way. The root, game::Entry::Instance, holds
 * the level, the loader and the ad controller across scene changes, so the tests reach them there
 * and read the results from the trace. Marks keep the lines of earlier scenes out of the counts.
 * The wiring test at the end loads a faulty scene and compares the errors it reports.
 */
#include "engine/ui/Button.h"
#include "game/Ads/AdController.h"
#include "game/Infrastructure/Entry.h"
#include "support/GameFixture.h"

namespace {

using game::Level;

// The game's own menu, reached from the first scene as a player reaches it.
class MenuViewTest : public testing_support::GameFixture {
protected:
    // Two seconds carry the app from its first scene into the started menu. The asserts are fatal
    // and keep a test body from running without a root, which Root() would dereference.
    void SetUp() override {
        ASSERT_TRUE(app.LoadFirstScene());
        Seconds(2.f);
        ASSERT_TRUE(game::Entry::Instance);
        ASSERT_EQ(TraceCount("scene loaded scenes/menu.json"), 1u);
    }
    game::Entry& Root() { return *game::Entry::Instance; }
    void Click(const std::string& button) { On<engine::Button>(button).OnClick().Invoke(); }
    // The 3 s let the load and the curtain finish before the next press, since a press during a
    // fade-in replaces the load that is still pending.
    void BackToMenu() {
        Root().GetSceneLoader().LoadMenuScene();
        Seconds(3.f);
    }
};

struct LevelCase {
    const char* button;
    Level level;
    const char* scene;
};

TEST_F(MenuViewTest, EachButtonChoosesItsLevelThenLoadsItsSceneAndAsksForAnInterstitial) {
    Root().GetAdController().startInterstitialTime = 0.f;  // past the warm-up
    const LevelCase cases[] = {{"HomeButton", Level::Home, "scenes/cutscene.json"},
                               {"SchoolButton", Level::School, "scenes/act2.json"},
                               {"VillageButton", Level::Village, "scenes/act3.json"},
                               {"ShelterButton", Level::Shelter, "scenes/act4.json"},
                               {"ChristmasButton", Level::Christmas, "scenes/act1.json"}};
    // The cases share one running app, so each takes a fresh mark and ends back in the menu, where
    // the buttons exist again.
    for (const LevelCase& level : cases) {
        SCOPED_TRACE(level.button);
        const std::size_t mark = Mark();
        Click(level.button);
        EXPECT_EQ(Root().Level, level.level) << "set at the press, before the curtain is down";
        const std::size_t chosen = IndexOf("level chosen", mark);
        const std::size_t fade = IndexOf("curtain fade-in begin", mark);
        const std::size_t asked = IndexOf("ads interstitial asked", mark);
        EXPECT_LT(chosen, fade);
        EXPECT_LT(fade, asked);
        // Closes the chain: with the last index inside the trace, the smaller ones before it are
        // lines of the trace too.
        EXPECT_LT(asked, World().GetTrace().Lines().size());
        Seconds(3.f);
        EXPECT_EQ(CountFrom(mark, "scene load asked"), 1u) << "one scene, no act 1 before the cutscene";
        EXPECT_EQ(CountFrom(mark, std::string("scene loaded ") + level.scene), 1u);
        BackToMenu();
    }
    EXPECT_EQ(TraceCount("error"), 0u);
}

TEST_F(MenuViewTest, DuringTheWarmUpNoInterstitialShowsAndTheLevelStillLoads) {
    // The start time is left as it is here, so a press about 2 s into the run falls in the
    // warm-up; the dropped ad must not hold up the load.
    Click("VillageButton");
    Seconds(3.f);
    EXPECT_EQ(TraceCount("ads interstitial dropped during warm-up"), 1u);
    EXPECT_EQ(TraceCount("ads interstitial asked"), 0u);
    EXPECT_EQ(TraceCount("scene loaded scenes/act3.json"), 1u);
}

TEST_F(MenuViewTest, EveryMenuStartLiftsTheCurtainAndMarksTheGameInitialised) {
    EXPECT_TRUE(Root().IsInit);
    EXPECT_LT(IndexOf("scene loaded scenes/menu.json"), IndexOf("curtain fade-out begin"));
    EXPECT_EQ(TraceCount("curtain fade-out end"), 1u);
    Click("SchoolButton");
    Seconds(3.f);
    // The mark leaves out the first menu start, so the single fade-out end counted after it
    // belongs to the return.
    const std::size_t mark = Mark();
    BackToMenu();
    EXPECT_LT(IndexOf("scene loaded scenes/menu.json", mark), IndexOf("curtain fade-out begin", mark));
    EXPECT_EQ(CountFrom(mark, "curtain fade-out end"), 1u);
    EXPECT_TRUE(Root().IsInit);
}

TEST_F(MenuViewTest, ASecondButtonWhileTheCurtainFadesInReplacesTheFirst) {
    Click("SchoolButton");
    // 20 frames end inside the second fade-in. The assert proves it: only one fade-in has ended so
    // far, so the load of act 2 is still pending when the next press comes.
    Frames(20);
    ASSERT_EQ(TraceCount("curtain fade-in end"), 1u) << "only the first one, before the menu";
    Click("ShelterButton");
    EXPECT_EQ(Root().Level, Level::Shelter);
    Seconds(3.f);
    EXPECT_EQ(TraceCount("scene load asked scenes/act2.json"), 0u);
    EXPECT_EQ(TraceCount("scene loaded scenes/act4.json"), 1u);
    EXPECT_EQ(TraceCount("ads interstitial dropped during warm-up"), 2u) << "each press asks";
    // Restart loads the scene the loader holds; a second load of act 4 shows that the replaced
    // press left nothing behind in it.
    Root().GetSceneLoader().Restart();
    Seconds(4.f);
    EXPECT_EQ(TraceCount("scene loaded scenes/act4.json"), 2u) << "the loader remembers the second act";
}

// The mark is the menu's to set: the root starts without it.
class MenuViewAloneTest : public testing_support::GameFixture {};

TEST_F(MenuViewAloneTest, TheFirstMenuStartOfTheRunMarksTheGameInitialised) {
    ASSERT_TRUE(app.LoadFirstScene());
    // After one frame the root exists but the menu has not started; two more are enough for its
    // start to set the mark.
    Frames(1);
    ASSERT_TRUE(game::Entry::Instance);
    EXPECT_FALSE(game::Entry::Instance->IsInit) << "not before the menu has started";
    Frames(2);
    EXPECT_TRUE(game::Entry::Instance->IsInit);
}

class MenuWiringTest : public testing_support::GameSceneFixture {};

TEST_F(MenuWiringTest, MiswiredMenusAndSelectorsFailTheLoadAtTheirFields) {
    std::vector<engine::ContentError> errors;
    EXPECT_FALSE(app.Content().LoadScene("scenes/menu_miswired.json", &errors));
    const std::string at = "scenes/menu_miswired.json:/objects/";
    // One load gathers all its errors instead of stopping at the first, in the order of objects
    // and then components. Each text is only a prefix, so the wording after it may change, but an
    // extra or absent error fails the size check.
    const std::vector<std::string> expected = {
        at + "0/components/0/fields/_complexityDropdown: not set",
        at + "0/components/0/fields/_descriptionText: not set",
        at + "0/components/0/fields/_descriptions: is empty",
        at + "0/components/1/fields/_dropdown: not set",
        at + "0/components/1/fields/_translationsLow: has no entry for English, Russian, Turkish, Spanish, "
             "Portuguese, French, German;",
        at + "0/components/1/fields/_translationsNormal: has no entry for English,",
        at + "1/components/0/fields/_descriptions: has no entry for Normal;",
        at + "1/components/0/fields/_descriptions/0: complexityName has no entry for Turkish, Spanish, "
             "Portuguese, French, German;",
        at +
            "1/components/0/fields/_descriptions/0: complexityDescription has no entry for English, Russian, "
            "Turkish, Spanish, Portuguese, French;",
        at + "1/components/1/fields/_translationsLow: has no entry for Russian,",
        at + "1/components/1/fields/_translationsNormal: has no entry for English, Russian, Spanish,",
        at + "4/components/0/fields/_act3: not set",
        at + "4/components/0/fields/_act5: not set",
    };
    // Fatal, because the loop below indexes errors by the length of expected.
    ASSERT_EQ(errors.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(errors[i].Format().starts_with(expected[i])) << errors[i].Format();
    }
}

}  // namespace

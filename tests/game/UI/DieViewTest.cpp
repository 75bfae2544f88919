/*
 * Brings up the end screen for a chosen level and checks the text, picture and event it shows, and
 * what its two buttons set going. The fixture loads a root scene, waits for the menu, then loads
 * the first act, which holds the screen switched off. The level on the root entry has to be set
 * before the screen is activated, because it decides which entry is shown. Results are read from
 * the widgets and from the trace, mostly from a mark taken just before the step under test.
 * Elapsed time matters too, since the ads treat a request during their warm-up differently from a
 * later one.
 */
#include "game/UI/DieView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/Infrastructure/Entry.h"
#include "support/GameFixture.h"

namespace {

using game::Level;

// A root with the scene loader and the ads (warm-up 30 s); its acts are all scenes/end_act.json,
// whose end screen "EndScreen" (off) holds Home (event "HomeEvent"), School, Christmas (event
// "ChristmasEvent") and School again, each text "<entry> <Language>". The test brings it up as
// level data does, by activating it.
class DieViewTest : public testing_support::GameSceneFixture {
protected:
    // Each load gets 2 s and is then confirmed in the trace. The assertions stop a test early when
    // the menu or the act is not there, before it looks for the screen's objects. Some 4 s of the
    // 30 s warm-up are used up when a test begins.
    void SetUp() override {
        Load("scenes/end_root.json");
        Seconds(2.f);
        ASSERT_TRUE(game::Entry::Instance);
        ASSERT_EQ(TraceCount("scene loaded scenes/end_menu.json"), 1u);
        Loader().LoadFirstAct();
        Seconds(2.f);
        ASSERT_EQ(TraceCount("scene loaded scenes/end_act.json"), 1u);
    }

    // Looks the root up at each call and dereferences it unchecked; SetUp has asserted that it
    // exists.
    game::Entry& Root() { return *game::Entry::Instance; }
    game::SceneLoader& Loader() { return Root().GetSceneLoader(); }
    // Sets the level first and activates the screen second, then runs a frame. In the other order
    // the screen could pick its entry by the level left from before. After a restart it can be
    // called again, on the screen of the newly loaded act.
    void BringUp(Level level) {
        Root().Level = level;
        Object("EndScreen").SetActive(true);
        Frames(1);
    }
    // The widgets are found by object name at each call and no pointer is kept, so these helpers
    // also work after the act has been loaded anew.
    std::string Text() { return On<engine::TextLabel>("Description").Text(); }
    std::string Sprite() { return On<engine::Image>("Picture").Sprite(); }
    // Invokes the button's click event directly, so no pointer input or screen position is
    // involved.
    void Click(const std::string& button) { On<engine::Button>(button).OnClick().Invoke(); }

    /// Writes fields of a component made by content as content writes them (values only), as
    /// code could; reaches what a content check refuses.
    void Rewrite(game::DieView& view, std::string_view fields) {
        const engine::TypeInfo* type = app.Types().Of<game::DieView>();
        ASSERT_NE(type, nullptr);
        std::vector<engine::ContentError> errors;
        engine::FieldReadContext context(app.Types(), app.Library(), errors);
        const nlohmann::json values = nlohmann::json::parse(fields);
        // Takes the keys of the JSON object one by one and lets the field of that name read its
        // value into the view. Fields that are not named keep what they had. An unknown key fails
        // the test, but the assertion returns from this helper only, and the calling test goes on.
        for (auto it = values.begin(); it != values.end(); ++it) {
            const engine::FieldInfo* field = type->FindField(it.key());
            ASSERT_NE(field, nullptr) << it.key();
            field->Read(view, it.value(), context);
        }
        // The values must still be readable as such; what is bypassed is the check of whether they
        // make sense together.
        EXPECT_TRUE(errors.empty());
    }
};

// One level with what its screen must show. The text doubles as proof of the choice, because each
// entry's text names the entry and the language.
struct EntryCase {
    Level level;
    const char* text;
    const char* sprite;
    const char* event;  // the relay the entry's event raises, or ""
};

class DieViewEntryTest : public DieViewTest, public ::testing::WithParamInterface<EntryCase> {};

// Christmas plays in the act-1 scene as Home does, and Home is listed first: the level alone picks.
// School has two entries: the first is shown.
TEST_P(DieViewEntryTest, ShowsTheFirstEntryOfTheLevelAndRaisesItsEventOnce) {
    const EntryCase& entry = GetParam();
    const std::size_t mark = Mark();
    BringUp(entry.level);
    const std::string level(engine::EnumName(entry.level));
    EXPECT_EQ(Text(), entry.text);
    EXPECT_EQ(Sprite(), entry.sprite);
    EXPECT_EQ(CountFrom(mark, "screen end \"" + level + "\""), 1u);
    // Compares positions in the trace: the screen has to report itself before it writes its
    // description.
    EXPECT_LT(IndexOf("screen end", mark), IndexOf("ui text \"Description\"", mark))
        << "the screen, then its text";
    // Runs on for 30 frames, so an event raised again on a later frame would push the count above
    // one.
    Frames(30);
    // Both relays are checked for every level. Home expects HomeEvent once and ChristmasEvent not
    // at all, Christmas the reverse, and School, whose event is empty, expects neither.
    for (const char* relay : {"HomeEvent", "ChristmasEvent"}) {
        const std::size_t expected = std::string_view(entry.event) == relay ? 1u : 0u;
        EXPECT_EQ(CountFrom(mark, "relay \"" + std::string(relay) + "\" raised"), expected) << relay;
    }
    EXPECT_EQ(CountFrom(mark, "error"), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, DieViewEntryTest,
    ::testing::Values(EntryCase{Level::Home, "Home English", "end_home", "HomeEvent"},
                      EntryCase{Level::Christmas, "Christmas English", "end_christmas", "ChristmasEvent"},
                      EntryCase{Level::School, "School first English", "end_school_first", ""}),
    [](const ::testing::TestParamInfo<EntryCase>& test) {
        // Names each case after its level, so a failure reads as Home, Christmas or School instead
        // of an index.
        return std::string(engine::EnumName(test.param.level));
    });

TEST_F(DieViewTest, ShowsTheLanguageCurrentWhenItComesUpAndKeepsItThrough) {
    game::LocalizationService& languages = Root().GetLocalizationService();
    // The language is changed before the screen comes up, and the text follows it: "Home French",
    // not the English of the other tests.
    languages.Change(game::Language::French);
    BringUp(Level::Home);
    EXPECT_EQ(Text(), "Home French");
    // Marked after the first text was written, so the count of zero below means that the later
    // change to German caused no new write, not even of the same text.
    const std::size_t mark = Mark();
    languages.Change(game::Language::German);
    Frames(2);
    EXPECT_EQ(Text(), "Home French");
    EXPECT_EQ(CountFrom(mark, "ui text \"Description\""), 0u);
}

class DieViewRestartTest : public DieViewTest, public ::testing::WithParamInterface<Level> {};

// The restart keeps the level: the act comes back through the empty scene, never through the
// cutscene, and its end screen shows the same entry again.
TEST_P(DieViewRestartTest, RestartPlaysTheSameLevelAgainThroughTheEmptyScene) {
    const Level level = GetParam();
    const std::string end = "screen end \"" + std::string(engine::EnumName(level)) + "\"";
    BringUp(level);
    const std::size_t mark = Mark();
    Click("Restart");
    EXPECT_LT(IndexOf("curtain fade-in begin", mark), IndexOf("ads interstitial", mark));
    // SetUp has used about 4 s of the 30 s warm-up, so the request is made but dropped.
    EXPECT_EQ(CountFrom(mark, "ads interstitial dropped during warm-up"), 1u);
    // Enough for the whole way back: the fade, the empty scene and the act.
    Seconds(3.f);
    const std::size_t empty = IndexOf("scene loaded scenes/end_empty.json", mark);
    // The first comparison puts the empty scene before the act, and the next one, against the
    // current mark, makes sure that the act's line was really found.
    EXPECT_LT(empty, IndexOf("scene loaded scenes/end_act.json", mark));
    EXPECT_LT(IndexOf("scene loaded scenes/end_act.json", mark), Mark());
    // Counted over the whole trace, not from the mark, so the first load of the act in SetUp must
    // not have asked for the cutscene either.
    EXPECT_EQ(TraceCount("scene load asked scenes/end_cutscene.json"), 0u);
    EXPECT_EQ(Root().Level, level);
    // Passes the level the root still holds, not the parameter, so the second screen depends on
    // what the restart kept. With the first showing the line is then in the trace twice.
    BringUp(Root().Level);
    EXPECT_EQ(TraceCount(end), 2u);
}

INSTANTIATE_TEST_SUITE_P(Levels, DieViewRestartTest, ::testing::Values(Level::Home, Level::Christmas),
                         [](const ::testing::TestParamInfo<Level>& test) {
                             return std::string(engine::EnumName(test.param));
                         });

// Each button starts its scene change, then asks for the interstitial, which the ads hold back
// during their warm-up and send on after it.
TEST_F(DieViewTest, EachButtonAsksForAnInterstitialAfterItsSceneChangeStarted) {
    // A button and the first scene its press must lead to. For Restart that is the empty scene,
    // which comes before the act.
    struct Press {
        const char* button;
        const char* scene;
    };
    // Presses each button once on a fresh end screen; the flag says which answer the ads must
    // give, asked or dropped, and the other one must be absent.
    auto pressEach = [&](bool warm) {
        for (const Press press :
             {Press{"Menu", "scenes/end_menu.json"}, Press{"Restart", "scenes/end_empty.json"}}) {
            SCOPED_TRACE(std::string(press.button) + (warm ? " after the warm-up" : " during the warm-up"));
            // The press before has left the act, so it is loaded again to have a screen to click
            // on.
            Loader().LoadFirstAct();
            Seconds(2.f);
            BringUp(Level::Home);
            const std::size_t mark = Mark();
            Click(press.button);
            const std::size_t fade = IndexOf("curtain fade-in begin", mark);
            // Shows that the fade was found at all, which the comparison with the advertisement
            // line alone would not.
            EXPECT_LT(fade, Mark());
            EXPECT_LT(fade, IndexOf("ads interstitial", mark));
            EXPECT_EQ(CountFrom(mark, "ads interstitial asked"), warm ? 1u : 0u);
            EXPECT_EQ(CountFrom(mark, "ads interstitial dropped during warm-up"), warm ? 0u : 1u);
            Seconds(2.f);
            EXPECT_EQ(CountFrom(mark, std::string("scene loaded ") + press.scene), 1u);
        }
    };
    // Each press takes about 4 s, so this round ends near 12 s, inside the warm-up. The 30 s that
    // follow carry the clock to about 42 s, and the second round runs wholly after it.
    pressEach(false);
    Seconds(30.f);
    pressEach(true);
}

TEST_F(DieViewTest, WithoutAnEntryForTheLevelItShowsNothingAndItsButtonsStillWork) {
    const std::size_t mark = Mark();
    // Village has no entry in the act's screen, so this reaches the branch without one: a single
    // error line, empty widgets and no event.
    BringUp(Level::Village);
    EXPECT_EQ(CountFrom(mark, "screen end without an entry for \"Village\""), 1u);
    EXPECT_EQ(CountFrom(mark, "error"), 1u);
    EXPECT_EQ(CountFrom(mark, "no entry for level \"Village\""), 1u);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(Sprite(), "");
    EXPECT_EQ(CountFrom(mark, "relay"), 0u);
    // The buttons must work without an entry too, or the player would be stuck on an empty screen.
    Click("Menu");
    Seconds(2.f);
    EXPECT_EQ(CountFrom(mark, "scene loaded scenes/end_menu.json"), 1u);
}

// Content refuses an entry without every language; code can still write one.
TEST_F(DieViewTest, AnEntryWithoutTheCurrentLanguageShowsNoTextAndItsButtonsStillWork) {
    // Replaces the whole list with one Home entry that has Russian only, while the current
    // language is English. It has to be done before the screen comes up, as that is when the entry
    // is chosen and read.
    Rewrite(On<game::DieView>("EndScreen"), R"({"_descriptions": [
        {"level": "Home", "sprite": "end_home_partial", "translations": [{"language": "Russian", "translation": "Дом"}]}]})");
    const std::size_t mark = Mark();
    BringUp(Level::Home);
    EXPECT_EQ(CountFrom(mark, "screen end \"Home\""), 1u);
    EXPECT_EQ(CountFrom(mark, "error"), 1u);
    EXPECT_EQ(CountFrom(mark, "entry for level \"Home\" has no English text"), 1u);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(Sprite(), "end_home_partial") << "the entry is the level's: its picture shows";
    // The missing text must not keep the screen from wiring its buttons: the restart still goes
    // all the way back to the act.
    Click("Restart");
    Seconds(3.f);
    EXPECT_EQ(CountFrom(mark, "scene loaded scenes/end_act.json"), 1u);
}

TEST_F(DieViewTest, AScreenWithoutItsWidgetsReportsEachAndRaisesNothing) {
    engine::GameObject& screen = World().CreateGameObject("BareScreen");
    // Set before the component is added, for the same reason as in BringUp: the screen picks its
    // entry when it wakes.
    Root().Level = Level::Home;
    const std::size_t mark = Mark();
    // Gives the view a valid entry but none of its four widget references, so the reports below
    // come from the wiring alone.
    AddWithFields<game::DieView>(screen, R"({"_descriptions": [{"level": "Home", "sprite": "end_home",
        "translations": [{"language": "English", "translation": "Home"}]}]})");
    Frames(1);
    for (const char* field : {"_restart", "_menu", "_descriptionText", "_image"}) {
        EXPECT_EQ(CountFrom(mark, std::string(field) + " is not set"), 1u) << field;
    }
    // The screen still comes up and finds its entry; the missing widgets are reported without
    // stopping it.
    EXPECT_EQ(CountFrom(mark, "screen end \"Home\""), 1u);
}

TEST_F(DieViewTest, MiswiredScreensAreRefusedAtTheirFieldsAndUncoveredLevelsWarned) {
    std::vector<engine::ContentError> errors;
    EXPECT_FALSE(app.Content().LoadScene("scenes/end_screen_miswired.json", &errors));
    const std::string field = "scenes/end_screen_miswired.json:/objects/0/components/0/fields/";
    // Five errors and one warning arrive in the same list, in this order. The semicolon closing
    // the last two prefixes matters: it ends the list of names, so a further language or level in
    // the message would fail the comparison.
    const std::vector<std::string> expected = {
        field + "_restart: not set",
        field + "_menu: not set",
        field + "_descriptionText: not set",
        field + "_image: not set",
        field + "_descriptions/0: translations have no entry for Turkish, German;",
        field + "_descriptions: warning: has no entry for School, Village, Christmas;",
    };
    // Guards the indexing in the loop, and also fails when the load reports a problem beyond the
    // six listed.
    ASSERT_EQ(errors.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(errors[i].Format().starts_with(expected[i])) << errors[i].Format();
    }
}

}  // namespace

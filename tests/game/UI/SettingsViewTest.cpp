/*
 * Works the settings panel through the pointer, as the pause screen in a level and as the settings
 * of a menu, and checks what reaches Settings, the language service, the mixer and the time scale.
 * SettingsFixture boots the app and switches scenes; a scripted press, slide, toggle or select
 * then goes from the widget through the view to services on the root, which outlive the scene. So
 * a change made in one scene must show on the next scene's panel, and a panel's start must write
 * nothing back.
 */
#include <string>
#include <vector>

#include "app/ScenarioPlayer.h"
#include "app/ScenarioScript.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "game/Infrastructure/Entry.h"
#include "game/UI/GameplayPause.h"
#include "game/UI/MenuSettings.h"
#include "tests/game/Level/LevelFixture.h"

namespace {

using Strings = std::vector<std::string>;

/// The game's content with tests/data/level laid over it, started from the first scene. The test
/// room places the boy, whose interface holds the pause screen (`PausePanel`, opened by
/// `PauseButton`); `scenes/settings_menu.json` holds the same panel template (`MenuPanel`) with a
/// `MenuSettings`, opened by `SettingsButton`. Widgets are worked through the player's pointer.
class SettingsFixture : private level_test::LevelContent, public testing_support::GameFixture {
protected:
    // LevelContent has to stay the first base: bases are built in the order they are declared, and
    // dir must exist before GameFixture receives it.
    explicit SettingsFixture(bool mobile = false) : GameFixture(dir.string(), mobile) {}

    void SetUp() override {
        ASSERT_TRUE(app.LoadFirstScene());
        Seconds(1.5f);
        ASSERT_TRUE(game::Entry::Instance);
        // Added before a test enters its scene, so a raise during a panel's start would be
        // recorded as well.
        Settings().OnSens.Add([this](float sens) { sensRaised.push_back(sens); });
    }

    /// Loads `scene` and steps until its components have started.
    void Enter(const std::string& scene) {
        app.Content().LoadSceneAsync(scene);
        // The load is asynchronous, so frames are stepped until its trace line appears. The limit
        // of 600 makes a load that never finishes end in the assert below instead of a hang.
        for (int i = 0; i < 600 && CountFrom(enterMark, "scene loaded " + scene) == 0; ++i) {
            Frames(1);
        }
        ASSERT_EQ(CountFrom(enterMark, "scene loaded " + scene), 1u);
        // Taken after the load line but before the start frames, so what the new components trace
        // as they start counts as this scene's. It also lets the same scene be entered twice, as
        // the old load line is left out.
        enterMark = Mark();
        Frames(2);
    }
    /// Plays scenario commands (`press`, `slide`, `toggle`, `select`); returns the failures.
    Strings Script(const std::string& text) {
        const app::ScenarioScript script = app::ParseScenario(text, "settings.tts");
        // The non-fatal form is needed here, as a gtest ASSERT cannot stand in a function that
        // returns a value.
        EXPECT_TRUE(script.IsValid());
        return player.Play(script);
    }
    void PressEscape() {
        auto* input = World().FindModule<engine::InputSystem>();
        input->PressKey(engine::Key::Escape);
        // One frame with the key down and one with it up make a complete press, so the next call
        // is seen as a new one.
        Frames(1);
        input->ReleaseKey(engine::Key::Escape);
        Frames(1);
    }

    game::Settings& Settings() { return game::Entry::Instance->GetSettings(); }
    game::LocalizationService& Languages() { return game::Entry::Instance->GetLocalizationService(); }
    float TimeScale() { return World().Time().TimeScale(); }
    bool PanelOpen(const std::string& name) { return Object(name).ActiveSelf(); }

    /// Counts OnPause and OnResume of the view on `object`.
    void Listen(game::SettingsView& view) {
        view.OnPause.AddListener([this] { ++paused; });
        view.OnResume.AddListener([this] { ++resumed; });
    }

    // Runs on the fixture's own app, so scripted commands and direct calls act on the same world.
    app::ScenarioPlayer player{app, 1.f / 60.f, std::nullopt};
    std::vector<float> sensRaised;
    std::size_t enterMark = 0;
    // Both counters are shared by the views passed to Listen, so a test that listens to two views
    // reads their sum.
    int paused = 0;
    int resumed = 0;
};

// The slider's range follows the sensitivity current at the panel's start; the start itself
// raises nothing, sets no mixer level and changes no language.
struct StartCase {
    bool mobile;
    float sens;
};

class SettingsStartTest : public SettingsFixture, public ::testing::WithParamInterface<StartCase> {
protected:
    // gtest sets the parameter before it constructs the fixture, so GetParam can already choose
    // the platform here.
    SettingsStartTest() : SettingsFixture(GetParam().mobile) {}
};

TEST_P(SettingsStartTest, TheSliderSpansAThirdAndAHalfToTwiceTheSensitivityWithoutRaisingOnSens) {
    const float sens = GetParam().sens;
    ASSERT_EQ(Settings().Sens(), sens);
    const std::size_t mark = Mark();
    Enter("scenes/testroom.json");
    const auto& slider = On<engine::Slider>("Sensitivity");
    // With a sensitivity of 1 the range is about 0.286 to 2, with 200 about 57.1 to 400. The
    // current value lies inside both.
    EXPECT_FLOAT_EQ(slider.Minimum(), sens / 3.5f);
    EXPECT_FLOAT_EQ(slider.Maximum(), 2.f * sens);
    EXPECT_FLOAT_EQ(slider.Value(), sens);
    EXPECT_TRUE(sensRaised.empty());
    EXPECT_TRUE(On<engine::Toggle>("MusicToggle").IsOn());
    EXPECT_TRUE(On<engine::Toggle>("SoundsToggle").IsOn());
    EXPECT_EQ(On<engine::Dropdown>("LanguageDropdown").Value(), 0) << "English is current";
    EXPECT_EQ(CountFrom(mark, "audio mixer"), 0u);
    EXPECT_EQ(CountFrom(mark, "language \""), 0u);
    EXPECT_FALSE(PanelOpen("PausePanel"));
}

// Desktop starts at a sensitivity of 1 and phone at 200. The lambda puts names instead of indices
// into the test names.
INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, SettingsStartTest,
                         ::testing::Values(StartCase{false, 1.f}, StartCase{true, 200.f}),
                         [](const ::testing::TestParamInfo<StartCase>& param) {
                             return param.param.mobile ? "Phone" : "Desktop";
                         });

class SettingsViewTest : public SettingsFixture {
protected:
    void SetUp() override {
        // The base goes first, since Enter needs the started app. Listen comes last, as the view
        // exists only once the scene has loaded.
        SettingsFixture::SetUp();
        Enter("scenes/testroom.json");
        pause = Find<game::GameplayPause>();
        ASSERT_NE(pause, nullptr);
        Listen(*pause);
    }

    game::GameplayPause* pause = nullptr;
};

TEST_F(SettingsViewTest, EverySlideSetsTheSensitivityAndRaisesOnSensWhileTheRangeStays) {
    EXPECT_EQ(Script("press PauseButton\nslide Sensitivity 1.5\nslide Sensitivity 0.5\n"), Strings{});
    ASSERT_EQ(sensRaised.size(), 2u);
    EXPECT_NEAR(sensRaised[0], 1.5f, 1e-4f);
    EXPECT_NEAR(sensRaised[1], 0.5f, 1e-4f);
    EXPECT_NEAR(Settings().Sens(), 0.5f, 1e-4f);
    const auto& slider = On<engine::Slider>("Sensitivity");
    // The range still comes from the 1 read at the panel's start; worked out again from 0.5 it
    // would be about 0.143 to 1.
    EXPECT_FLOAT_EQ(slider.Minimum(), 1.f / 3.5f);
    EXPECT_FLOAT_EQ(slider.Maximum(), 2.f);

    // The next scene's panel starts from the new sensitivity.
    Enter("scenes/settings_menu.json");
    EXPECT_NEAR(On<engine::Slider>("Sensitivity").Maximum(), 1.f, 1e-4f);
    // Still the two raises from the slides: setting up the new panel added none.
    EXPECT_EQ(sensRaised.size(), 2u);
}

TEST_F(SettingsViewTest, TheSwitchesDriveTheMixerAndTheNextScenesPanelShowsThemWithoutTouchingIt) {
    EXPECT_EQ(Script("press PauseButton\ntoggle MusicToggle off\ntoggle SoundsToggle off\n"), Strings{});
    EXPECT_FALSE(Settings().MusicIsOn);
    EXPECT_FALSE(Settings().SoundsIsOn);
    EXPECT_EQ(TraceCount("audio mixer \"Music\" -80.0 dB"), 1u);
    EXPECT_EQ(TraceCount("audio mixer \"Sounds\" -80.0 dB"), 1u);

    Enter("scenes/settings_menu.json");
    const std::size_t mark = Mark();
    EXPECT_EQ(Script("press SettingsButton\n"), Strings{});
    EXPECT_FALSE(On<engine::Toggle>("MusicToggle").IsOn());
    EXPECT_FALSE(On<engine::Toggle>("SoundsToggle").IsOn());
    // Counted from the scene's load, so it covers both the start of the panel and its opening:
    // showing a switch as off must not send its level again.
    EXPECT_EQ(CountFrom(enterMark, "audio mixer"), 0u);
    EXPECT_EQ(Script("toggle MusicToggle on\n"), Strings{});
    EXPECT_TRUE(Settings().MusicIsOn);
    EXPECT_EQ(CountFrom(mark, "audio mixer \"Music\" 0.0 dB"), 1u);
    EXPECT_EQ(CountFrom(mark, "audio mixer \"Sounds\""), 0u);
}

TEST_F(SettingsViewTest, AChoiceSetsTheLanguageEvenTheCurrentOneAndAnOptionWithoutOneIsIgnored) {
    std::vector<game::Language> changes;
    Languages().OnChangeLanguage.Add([&](game::Language language) { changes.push_back(language); });
    // Options follow the order of the languages, with English at 0 and French at 5.
    EXPECT_EQ(Script("press PauseButton\nselect LanguageDropdown 5\n"), Strings{});
    EXPECT_EQ(Languages().Current(), game::Language::French);
    EXPECT_EQ(On<engine::TextLabel>("CloseLabel").Text(), "Fermer");

    // The widget reports no pick of the option already selected; a raise of its list still must
    // set the language again.
    auto& dropdown = On<engine::Dropdown>("LanguageDropdown");
    dropdown.OnValueChanged().Invoke(5);
    EXPECT_EQ(changes, (std::vector<game::Language>{game::Language::French, game::Language::French}));
    EXPECT_EQ(TraceCount("language \"French\""), 2u);

    const std::string extra[] = {"Latina"};
    // The eighth option gets index 7, one past the last language. The widget can select it, so the
    // view has to turn it down: one warning, the language kept and no listener called.
    dropdown.AddOptions(extra);
    const std::size_t mark = Mark();
    EXPECT_EQ(Script("select LanguageDropdown 7\n"), Strings{});
    EXPECT_EQ(Languages().Current(), game::Language::French);
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(CountFrom(mark, "warning"), 1u);
    EXPECT_EQ(CountFrom(mark, "language option 7 names none of the 7 languages"), 1u);
    EXPECT_EQ(CountFrom(mark, "error"), 0u);
}

TEST_F(SettingsViewTest, EscapeOpensThePauseAgainAndAgainAndOnlyTheHideButtonClosesIt) {
    PressEscape();
    EXPECT_TRUE(PanelOpen("PausePanel"));
    EXPECT_EQ(TimeScale(), 0.f);
    EXPECT_EQ(paused, 1);

    // Updates run at time scale 0, so a second Escape is seen: it opens the open panel again.
    const std::size_t mark = Mark();
    PressEscape();
    EXPECT_TRUE(PanelOpen("PausePanel"));
    EXPECT_EQ(TimeScale(), 0.f);
    EXPECT_EQ(paused, 2);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(CountFrom(mark, "screen"), 0u) << "nothing changed on the screen";
    // Two presses give one traced change, because the scale was already 0 at the second.
    EXPECT_EQ(TraceCount("time scale 0"), 1u);

    EXPECT_EQ(Script("press CloseButton\n"), Strings{});
    EXPECT_FALSE(PanelOpen("PausePanel"));
    EXPECT_EQ(TimeScale(), 1.f);
    EXPECT_EQ(resumed, 1);
    // The panel changes first and the time scale follows, on opening and on closing alike.
    EXPECT_LT(IndexOf("screen \"PausePanel\" opened"), IndexOf("time scale 0"));
    EXPECT_LT(IndexOf("screen \"PausePanel\" closed"), IndexOf("time scale 1"));
}

TEST_F(SettingsViewTest, TheMenuButtonLetsTimeRunThenLoadsTheMenuAndAsksForAnInterstitial) {
    EXPECT_EQ(Script("press PauseButton\n"), Strings{});
    ASSERT_EQ(TimeScale(), 0.f);
    const std::size_t mark = Mark();
    // Leaving goes through the same steps as a resume: the panel closes, time runs again and
    // OnResume is raised. Only then does the curtain begin, so the load does not start at time
    // scale 0.
    EXPECT_EQ(Script("press MenuButton\n"), Strings{});
    EXPECT_EQ(TimeScale(), 1.f);
    EXPECT_FALSE(PanelOpen("PausePanel"));
    EXPECT_EQ(resumed, 1);
    const std::size_t closed = IndexOf("screen \"PausePanel\" closed", mark);
    const std::size_t running = IndexOf("time scale 1", mark);
    const std::size_t curtain = IndexOf("curtain fade-in begin", mark);
    const std::size_t interstitial = IndexOf("ads interstitial dropped during warm-up", mark);
    EXPECT_LT(closed, running);
    EXPECT_LT(running, curtain);
    EXPECT_LT(curtain, interstitial);
    EXPECT_LT(interstitial, World().GetTrace().Lines().size());
    Seconds(2.f);
    EXPECT_EQ(CountFrom(mark, "scene loaded scenes/menu.json"), 1u);
    EXPECT_EQ(CountFrom(mark, "ads interstitial asked"), 0u);
}

TEST_F(SettingsViewTest, TheMenusPanelOpensAndClosesWithTheGameRunningAndIgnoresEscape) {
    Enter("scenes/settings_menu.json");
    auto* menu = Find<game::MenuSettings>();
    ASSERT_NE(menu, nullptr);
    Listen(*menu);
    // Unlike the pause screen, this view must not react to Escape, so the panel stays shut and the
    // counter at 0.
    PressEscape();
    EXPECT_FALSE(PanelOpen("MenuPanel"));
    EXPECT_EQ(paused, 0);

    EXPECT_EQ(Script("press SettingsButton\n"), Strings{});
    EXPECT_TRUE(PanelOpen("MenuPanel"));
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(TimeScale(), 1.f);
    EXPECT_EQ(Script("press CloseButton\n"), Strings{});
    EXPECT_FALSE(PanelOpen("MenuPanel"));
    EXPECT_EQ(resumed, 1);
    // Counted from the scene's load: this view raises OnPause and OnResume but leaves the time
    // scale alone.
    EXPECT_EQ(CountFrom(enterMark, "time scale"), 0u);
    EXPECT_EQ(CountFrom(enterMark, "screen \"MenuPanel\""), 2u);
}

TEST_F(SettingsViewTest, MissingWidgetsAndALanguageListOfAnotherLengthAreRefusedAtTheirFields) {
    std::vector<engine::ContentError> errors;
    EXPECT_FALSE(app.Content().LoadScene("scenes/settings_miswired.json", &errors));
    const std::string file = "scenes/settings_miswired.json:/objects/";
    // Object 0 lacks all its widgets. Object 1 lacks only _menu but has a language list of the
    // wrong length: options map to languages by index, so with 8 of them the last would name no
    // language.
    const Strings expected = {
        file + "0/components/0/fields/_panel: not set",
        file + "0/components/0/fields/_show: not set",
        file + "0/components/0/fields/_hide: not set",
        file + "0/components/0/fields/_sens: not set",
        file + "0/components/0/fields/_music: not set",
        file + "0/components/0/fields/_sounds: not set",
        file + "0/components/0/fields/_localization: not set",
        file + "1/components/0/fields/_localization: its dropdown offers 8 options; it needs exactly the 7",
        file + "1/components/0/fields/_menu: not set",
    };
    ASSERT_EQ(errors.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(errors[i].Format().starts_with(expected[i])) << errors[i].Format();
    }
}

}  // namespace

/*
 * Plays short scenario texts through ScenarioPlayer against an Application whose widgets are made
 * in code. Play parses the text, plays it and returns the failures, one string for a failing
 * command, while listeners on the widgets record what really changed. Both fixtures take a bool
 * that chooses desktop or phone, so the same commands go through the mouse and through touches.
 * The tests compare failures, recorded events and elapsed time, which shows how many frames the
 * presses took.
 */
#include "app/ScenarioPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Application.h"
#include "engine/core/World.h"
#include "engine/device/Cursor.h"
#include "engine/device/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Mouse.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace app {
namespace {

using Strings = std::vector<std::string>;

/// An application with no scene loaded and a few widgets made in code, on a 1280 x 720 screen:
/// three buttons named "Cell" (the middle one inactive), a button "Hint", an object "Plain" without
/// a rectangle, a button "Far" off the screen and a button "Flat" with an empty rectangle.
class ScenarioPlayerPressTest : public ::testing::TestWithParam<bool> {
protected:
    ScenarioPlayerPressTest()
        : app(ApplicationSettings{TIPTOE_DEFAULT_CONTENT_DIR, "English", GetParam(), 1}) {
        app.World().FindModule<engine::Screen>()->SetSize(1280, 720);
        // The centres lie at x = 100, 220 and 340 and each button is 100 wide, which leaves gaps
        // of 20 pixels, so a press on one cell cannot hit its neighbour.
        for (int i = 0; i < 3; ++i) {
            MakeButton("Cell", {100.f + 120.f * static_cast<float>(i), 60.f}, {100.f, 100.f},
                       "Cell " + std::to_string(i));
        }
        // Indexes in a script count active objects, so from here Cell 1 means the third button,
        // labelled "Cell 2".
        cells[1]->GetGameObject().SetActive(false);
        MakeButton("Hint", {1200.f, 650.f}, {80.f, 40.f}, "Hint");
        MakeButton("Far", {1300.f, 100.f}, {100.f, 100.f}, "Far");
        MakeButton("Flat", {600.f, 300.f}, {0.f, 40.f}, "Flat");
        app.World().CreateGameObject("Plain");
    }

    void MakeButton(const std::string& name, glm::vec2 at, glm::vec2 size, const std::string& label) {
        engine::GameObject& object = app.World().CreateGameObject(name);
        object.GetTransform().SetPosition({at.x, at.y, 0.f});
        object.AddComponent<engine::RectArea>().SetSize(size);
        auto& button = object.AddComponent<engine::Button>();
        // The label is copied into the listener, because the parameter is a reference that may not
        // outlive this call, while the listener fires later.
        button.OnClick().AddListener([this, label] { clicked.push_back(label); });
        if (name == "Cell") {
            cells.push_back(&button);
        }
    }

    Strings Play(const std::string& text) {
        const ScenarioScript script = ParseScenario(text, "press.tts");
        // The first error is read only when the check fails, so the empty error list of a valid
        // script is not indexed.
        EXPECT_TRUE(script.IsValid()) << script.errors[0];
        return player.Play(script);
    }

    // Declared before player, which is built from it; members are initialised in this order and
    // destroyed in reverse.
    Application app;
    ScenarioPlayer player{app, 1.f / 60.f, std::nullopt};
    std::vector<engine::Button*> cells;
    Strings clicked;
};

TEST_P(ScenarioPlayerPressTest, PressesTheActiveWidgetOfThatNameThroughThePointerAndTakesTwoFrames) {
    // The boy locks the cursor while playing; the press must get through all the same.
    app.World().FindModule<engine::Cursor>()->SetLockState(engine::CursorLockState::Locked);
    EXPECT_EQ(Play("press Cell 1\npress Hint\npress Cell\n"), Strings{});
    EXPECT_EQ(clicked, (Strings{"Cell 2", "Hint", "Cell 0"})) << "the inactive cell is not counted";
    // Three presses of two frames each, down and up, make 6 frames, or 0.1 seconds.
    EXPECT_NEAR(player.Elapsed(), 6.0 / 60.0, 1e-6);
    const bool phone = GetParam();
    // The last press was on Cell 0, whose centre is at 100, 60, so a desktop mouse rests there; on
    // the phone the mouse must still be at zero.
    EXPECT_EQ(app.Input().GetMouse().Position(), phone ? glm::vec2(0.f) : glm::vec2(100.f, 60.f))
        << "a desktop press goes through the mouse, a phone press through a touch";
    std::size_t traced = 0;
    for (const std::string& line : app.World().GetTrace().Lines()) {
        traced += line.find("ui click \"Cell\"") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(traced, 2u);
}

TEST_P(ScenarioPlayerPressTest, WhatCannotBePressedFailsTheRunAtItsLine) {
    const Strings failures = Play(
        "press Nobody\n"
        "press Cell 2\n"
        "press Plain\n"
        "press Far\n"
        "press Flat\n"
        "press Hint\n");
    // The commands after a failure still run. Indexes start at 0, so index 2 asks for a third
    // active cell where two remain, and Far's centre at x = 1300 is beyond the width of 1280.
    EXPECT_EQ(failures,
              (Strings{
                  "press.tts:1: press: no active object named 'Nobody' in the world",
                  "press.tts:2: press: index 2 asks for active object 'Cell' number 3, but there are 2",
                  "press.tts:3: press: object 'Plain' has no RectArea, so it has no place on the screen",
                  "press.tts:4: press: the centre of 'Far' (1300.0, 100.0) is off the screen (1280 x 720 "
                  "pixels)",
                  "press.tts:5: press: the rectangle of 'Flat' holds no point (its size is 0.000000 x "
                  "40.000000 pixels)",
              }));
    EXPECT_EQ(clicked, Strings{"Hint"}) << "a failed press presses nothing and the run goes on";
}

TEST_P(ScenarioPlayerPressTest, AReleaseCutOffBySecondsIsAFailure) {
    // The third argument limits the run to 1/60 second, which is one frame. A press needs a second
    // frame for the release, and since the click comes with the release, none is recorded.
    ScenarioPlayer shortPlayer{app, 1.f / 60.f, 1.0 / 60.0};
    const Strings failures = shortPlayer.Play(ParseScenario("press Hint\n", "press.tts"));
    EXPECT_EQ(failures, Strings{"press.tts:1: press: the run was stopped by --seconds before the release"});
    EXPECT_EQ(clicked, Strings{});
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, ScenarioPlayerPressTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             // Gives the two instances readable names in place of the parameter's
                             // index.
                             return param.param ? "Phone" : "Desktop";
                         });

/// An application with no scene and value widgets made in code, on a 1280 x 720 screen: a slider
/// "Sens" (57.14 to 400, at 200), a toggle "Music" (on), a dropdown "Language" of seven options, a
/// dropdown "Quality" near the bottom edge, whose list runs off the screen, a toggle "Hidden" on an
/// inactive object and a toggle "Covered" under a button enabled before it.
class ScenarioPlayerWidgetTest : public ::testing::TestWithParam<bool> {
protected:
    ScenarioPlayerWidgetTest()
        : app(ApplicationSettings{TIPTOE_DEFAULT_CONTENT_DIR, "English", GetParam(), 1}) {
        app.World().FindModule<engine::Screen>()->SetSize(1280, 720);
        slider.SetMinimum(200.f / 3.5f);
        slider.SetMaximum(400.f);
        slider.SetValue(200.f);
        // The listener is added after the start value is set, so slides holds only changes made by
        // a script.
        slider.OnValueChanged().AddListener([this](float value) { slides.push_back(value); });
        music.SetIsOn(true);
        music.OnValueChanged().AddListener([this](bool isOn) { toggles.push_back(isOn); });
        language.AddOptions(
            Strings{"English", "Russian", "Turkish", "Spanish", "Portuguese", "French", "German"});
        language.OnValueChanged().AddListener([this](int index) { picks.push_back(index); });
        quality.AddOptions(Strings{"Low", "Normal"});
        Make<engine::Toggle>("Hidden", {900.f, 400.f}).GetGameObject().SetActive(false);
        // Cover and Covered share one place, and Cover takes the press meant for the toggle.
        Make<engine::Button>("Cover", {900.f, 500.f});
        Make<engine::Toggle>("Covered", {900.f, 500.f});
    }

    // Also runs from the member initialisers below, before the constructor body, so it can rely on
    // app, which is declared first, but not on work done in that body, such as setting the screen
    // size.
    template <class T>
    T& Make(const std::string& name, glm::vec2 at) {
        engine::GameObject& object = app.World().CreateGameObject(name);
        object.GetTransform().SetPosition({at.x, at.y, 0.f});
        object.AddComponent<engine::RectArea>().SetSize({200.f, 40.f});
        return object.AddComponent<T>();
    }

    Strings Play(const std::string& text) {
        const ScenarioScript script = ParseScenario(text, "widgets.tts");
        EXPECT_TRUE(script.IsValid()) << script.errors[0];
        return player.Play(script);
    }

    Application app;
    ScenarioPlayer player{app, 1.f / 60.f, std::nullopt};
    engine::Slider& slider = Make<engine::Slider>("Sens", {300.f, 600.f});
    engine::Toggle& music = Make<engine::Toggle>("Music", {300.f, 500.f});
    engine::Dropdown& language = Make<engine::Dropdown>("Language", {300.f, 400.f});
    engine::Dropdown& quality = Make<engine::Dropdown>("Quality", {600.f, 60.f});
    std::vector<float> slides;
    std::vector<bool> toggles;
    std::vector<int> picks;
};

TEST_P(ScenarioPlayerWidgetTest, SetsWidgetsAsAUserDoesThroughThePointer) {
    // The second toggle off presses nothing, as the toggle is already off. The second select of
    // option 6 still opens the list and picks, but changes nothing. That makes 3 presses for
    // slides, 2 for toggles and 3 * 2 = 6 for selects, 11 in all at two frames each.
    EXPECT_EQ(Play("slide Sens 100\n"
                   "slide Sens 400\n"
                   "slide Sens 57.142857\n"
                   "toggle Music off\n"
                   "toggle Music off\n"
                   "toggle Music on\n"
                   "select Language 6\n"
                   "select Language 6\n"
                   "select Language 0\n"),
              Strings{});
    // Three slide commands give four changes, because moving to 400 raises two, the second being
    // the exact maximum in slides[2]. The count must hold before the elements are read.
    ASSERT_EQ(slides.size(), 4u) << "the maximum is reached from just inside the right edge";
    EXPECT_NEAR(slides[0], 100.f, 1e-3f);
    EXPECT_EQ(slides[2], 400.f);
    EXPECT_NEAR(slides[3], 200.f / 3.5f, 1e-3f);
    EXPECT_EQ(toggles, (std::vector<bool>{false, true})) << "a toggle already so is not clicked";
    EXPECT_EQ(picks, (std::vector<int>{6, 0}));
    // 4 slides, 2 toggles, 3 selects of an open and a pick each, two frames a press.
    EXPECT_NEAR(player.Elapsed(), 2.0 * (3 + 2 + 6) / 60.0, 1e-6);
    EXPECT_TRUE(
        TraceContains(app.World().GetTrace().Lines(), "ui dropdown \"Language\" selected 6 \"German\""));
}

TEST_P(ScenarioPlayerWidgetTest, WhatCannotBeSetFailsTheRunAtItsLine) {
    const Strings failures = Play(
        "slide Nobody 1\n"
        "slide Music 1\n"
        "slide Sens 401\n"
        "toggle Hidden on\n"
        "select Language 7\n"
        "select Quality 1\n"
        "toggle Covered on\n"
        "slide Sens 300\n");
    // Quality sits at y = 60 and its option 1 lies 80 pixels lower, at -20, below the bottom edge.
    // Index 7 is the first past the seven options 0 to 6.
    EXPECT_EQ(
        failures,
        (Strings{
            "widgets.tts:1: slide: no active object named 'Nobody' in the world",
            "widgets.tts:2: slide: no active object named 'Music' has an enabled Slider",
            "widgets.tts:3: slide: 401 is outside the range of 'Sens', 57.1429 to 400",
            "widgets.tts:4: toggle: no active object named 'Hidden' in the world",
            "widgets.tts:5: select: index 7 is outside the 7 options of 'Language' (the first is 0)",
            "widgets.tts:6: select: the centre of option 1 of 'Quality' (600.0, -20.0) is off the screen "
            "(1280 x 720 pixels)",
            "widgets.tts:7: toggle: the press on 'Covered' did not turn it on (another widget took it, or it "
            "went away)",
        }));
    // The value 401 must be refused and not clamped to 400, since a clamped value would be a
    // second entry here.
    ASSERT_EQ(slides.size(), 1u) << "a failed command sets nothing and the run goes on";
    EXPECT_NEAR(slides[0], 300.f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, ScenarioPlayerWidgetTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "Phone" : "Desktop";
                         });

}  // namespace
}  // namespace app

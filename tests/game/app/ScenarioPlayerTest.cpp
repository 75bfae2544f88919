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
#include "engine/ui/RectArea.h"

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
        for (int i = 0; i < 3; ++i) {
            MakeButton("Cell", {100.f + 120.f * static_cast<float>(i), 60.f}, {100.f, 100.f},
                       "Cell " + std::to_string(i));
        }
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
        button.OnClick().AddListener([this, label] { clicked.push_back(label); });
        if (name == "Cell") {
            cells.push_back(&button);
        }
    }

    Strings Play(const std::string& text) {
        const ScenarioScript script = ParseScenario(text, "press.tts");
        EXPECT_TRUE(script.IsValid()) << script.errors[0];
        return player.Play(script);
    }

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
    EXPECT_NEAR(player.Elapsed(), 6.0 / 60.0, 1e-6);
    const bool phone = GetParam();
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
    ScenarioPlayer shortPlayer{app, 1.f / 60.f, 1.0 / 60.0};
    const Strings failures = shortPlayer.Play(ParseScenario("press Hint\n", "press.tts"));
    EXPECT_EQ(failures, Strings{"press.tts:1: press: the run was stopped by --seconds before the release"});
    EXPECT_EQ(clicked, Strings{});
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, ScenarioPlayerPressTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "Phone" : "Desktop";
                         });

}  // namespace
}  // namespace app

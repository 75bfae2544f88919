/*
 * Tests how the player's input actions depend on the control map that the input system holds.
 * Construction throws ControlMapError when the map is absent, and several instances can listen to
 * one input system, each with its own enabled state and listeners. The last two tests compare
 * text: the held map against the content file, then the test copy of that file against the shipped
 * one.
 */
#include "game/CustomInput/PlayerInputActions.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "GameControlMap.h"
#include "engine/input/ControlMapError.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"
#include "engine/time/GameTime.h"
#include "engine/trace/DebugLog.h"
#include "engine/trace/Trace.h"
#include "support/GameFixture.h"

namespace {

class PlayerInputActionsTest : public testing_support::GameSceneFixture {};

TEST_F(PlayerInputActionsTest, WithoutTheControlMapConstructionFailsNamingThePath) {
    // The application's input system holds the test content's control map: ask one that holds none.
    const engine::GameTime time;
    engine::Trace trace(time);
    engine::DebugLog log(trace);
    // Built by hand from its own clock and log, so no control map has been registered in it. With
    // the fixture's app.Input() the constructor would find one and nothing would be thrown.
    engine::InputSystem bare(time, log);
    try {
        game::PlayerInputActions actions(bare);
        FAIL() << "constructed without a control map";
    } catch (const engine::ControlMapError& error) {
        EXPECT_NE(std::string(error.what()).find("input/PlayerInputActions.json"), std::string::npos)
            << error.what();
    }
}

TEST_F(PlayerInputActionsTest, TwoInstancesBothReportOneTouchUntilOneIsDisposed) {
    testing_support::RegisterGameControlMap(app);
    game::PlayerInputActions first(app.Input());
    game::PlayerInputActions second(app.Input());
    EXPECT_FALSE(first.Player.Touch.Enabled()) << "actions start disabled";
    int firstTouches = 0;
    int secondTouches = 0;
    first.Player.Touch.Started().Add([&](const engine::ActionNotification&) { ++firstTouches; });
    second.Player.Touch.Started().Add([&](const engine::ActionNotification&) { ++secondTouches; });
    first.Enable();
    second.Enable();

    // The actions notice a touch when a frame runs, so each touch change is followed by Frames(1)
    // before the counts are read.
    app.Input().BeginTouch(0, {50.f, 60.f});
    Frames(1);
    EXPECT_EQ(firstTouches, 1);
    EXPECT_EQ(secondTouches, 1);
    EXPECT_EQ(first.Player.Touch0.ReadValue<glm::vec2>(), glm::vec2(50.f, 60.f));
    EXPECT_EQ(second.Player.Touch0.ReadValue<glm::vec2>(), glm::vec2(50.f, 60.f));

    first.Disable();
    first.Dispose();
    // The first touch ends in a frame of its own, so the touch after it is a new press:
    // secondTouches goes from 1 to 2 while firstTouches stays at 1.
    app.Input().EndTouch(0);
    Frames(1);
    app.Input().BeginTouch(1, {70.f, 80.f});
    Frames(1);
    EXPECT_EQ(firstTouches, 1) << "a disposed instance reports nothing";
    EXPECT_EQ(secondTouches, 2);
    EXPECT_TRUE(first.IsDisposed());
}

std::string ReadText(const std::filesystem::path& file) {
    // Binary mode keeps line endings as stored, which comparing two copies byte for byte needs. A
    // file that cannot be opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The order of the keys is part of the format: the held text keeps the file's, written compactly.
TEST_F(PlayerInputActionsTest, TheApplicationHoldsTheControlMapInTheFilesKeyOrder) {
    const std::string* held = app.Input().FindControlMap(game::PlayerInputActions::ControlMapPath);
    ASSERT_NE(held, nullptr) << "the application registers the files of input/";
    // A search with rfind from position 0 can match only at the start, so a result of 0 means the
    // text begins with this prefix.
    EXPECT_EQ(held->rfind(R"({"version":1,"name":"Basekit","maps":[{"name":"Player","id":)", 0), 0u)
        << held->substr(0, 80);
    const std::string file = ReadText(std::filesystem::path(TIPTOE_TEST_DATA_DIR) / "game" /
                                      std::string(game::PlayerInputActions::ControlMapPath));
    // ordered_json keeps the keys in file order, where nlohmann::json would sort them, and dump()
    // without an indent adds no whitespace. The held text is the value under "map", not the whole
    // file.
    EXPECT_EQ(*held, nlohmann::ordered_json::parse(file)["map"].dump());
}

// The scenes of the test content read the game's own control map through their copy of it.
TEST_F(PlayerInputActionsTest, TheTestContentHoldsTheShippedControlMap) {
    const std::string path(game::PlayerInputActions::ControlMapPath);
    EXPECT_EQ(ReadText(std::filesystem::path(TIPTOE_TEST_DATA_DIR) / "game" / path),
              ReadText(std::filesystem::path(TIPTOE_DEFAULT_CONTENT_DIR) / path))
        << "copy content/" << path << " to tests/data/game/" << path;
}

}  // namespace

#include "game/CustomInput/PlayerInputActions.h"

#include "GameControlMap.h"
#include "engine/input/ControlMapError.h"
#include "engine/input/InputAction.h"
#include "support/GameFixture.h"

namespace {

class PlayerInputActionsTest : public testing_support::GameSceneFixture {};

TEST_F(PlayerInputActionsTest, WithoutTheControlMapConstructionFailsNamingThePath) {
    try {
        game::PlayerInputActions actions(app.Input());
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

    app.Input().BeginTouch(0, {50.f, 60.f});
    Frames(1);
    EXPECT_EQ(firstTouches, 1);
    EXPECT_EQ(secondTouches, 1);
    EXPECT_EQ(first.Player.Touch0.ReadValue<glm::vec2>(), glm::vec2(50.f, 60.f));
    EXPECT_EQ(second.Player.Touch0.ReadValue<glm::vec2>(), glm::vec2(50.f, 60.f));

    first.Disable();
    first.Dispose();
    app.Input().EndTouch(0);
    Frames(1);
    app.Input().BeginTouch(1, {70.f, 80.f});
    Frames(1);
    EXPECT_EQ(firstTouches, 1) << "a disposed instance reports nothing";
    EXPECT_EQ(secondTouches, 2);
    EXPECT_TRUE(first.IsDisposed());
}

}  // namespace

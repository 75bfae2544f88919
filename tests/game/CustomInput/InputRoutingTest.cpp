/*
 * Checks how touches and mouse clicks reach the look and interact outputs on a phone and on a
 * desktop. LoadRig brings up the root scene and then the input scene, and the tests feed raw
 * touches or buttons into the input system and step frames so that they are handled. Two separate
 * consumers are watched: PlayerInputSystem, which picks a look action by whether finger 0 went
 * down on the joystick, and the touch zone, which picks its finger by whether finger 0 went down
 * inside it. The results are read from the chosen action's name, the look value, the recorded zone
 * outputs and the trace.
 */
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "GameControlMap.h"
#include "engine/device/Screen.h"
#include "engine/input/InputAction.h"
#include "engine/input/Mouse.h"
#include "engine/input/PlayerInput.h"
#include "game/CustomInput/MobileRotationTouchZone.h"
#include "game/CustomInput/PlayerInputActions.h"
#include "game/CustomInput/PlayerInputSystem.h"
#include "game/Infrastructure/Entry.h"
#include "game/Player/BasekitInputs.h"
#include "support/GameFixture.h"

namespace {

// scenes/input.json: the movement joystick covers [100, 300) x [100, 300), the look zone
// [400, 800) x [0, 400), on an 800 x 400 screen.
constexpr glm::vec2 OnJoystick{150.f, 150.f};
// Inside the look zone and off the joystick.
constexpr glm::vec2 Elsewhere{600.f, 200.f};
// x 350 lies between the joystick's right edge at 300 and the zone's left edge at 400, so it is in
// neither.
constexpr glm::vec2 OffJoystickOutsideZone{350.f, 200.f};

class InputRoutingTest : public testing_support::GameSceneFixture {
protected:
    /// The root first (so Entry::Instance exists when the rig is created), then the rig; without
    /// the control map, the input system forgets the one the application registered.
    void LoadRig(bool phone, bool withControlMap = true) {
        if (withControlMap) {
            testing_support::RegisterGameControlMap(app);
        } else {
            ASSERT_TRUE(Input().RemoveControlMap(game::PlayerInputActions::ControlMapPath));
        }
        engine::Screen* screen = World().FindModule<engine::Screen>();
        ASSERT_NE(screen, nullptr);
        screen->SetSize(800, 400);  // the touch zone copies it when enabled
        Load(phone ? "scenes/input_phone.json" : "scenes/input_desktop.json");
        Frames(1);
        // The rig needs the root's Entry, so the load stops here if the root or its platform is
        // not what the test asked for.
        ASSERT_TRUE(game::Entry::Instance);
        ASSERT_EQ(game::Entry::Instance->IsMobile(), phone);
        Load("scenes/input.json");
        routing = Find<game::PlayerInputSystem>();
        zone = Find<game::MobileRotationTouchZone>();
        inputs = Find<game::BasekitInputs>();
        ASSERT_TRUE(routing && zone && inputs);
        // Each value the zone raises is appended, so the vector's size tells how often it spoke
        // and its back is the latest output.
        zone->Construct([this](glm::vec2 value) { zoneOutputs.push_back(value); });
        Frames(1);
    }
    std::string LookActionName() const {
        // A missing action becomes the text "none", so a failed comparison prints a name and no
        // null is followed.
        return routing->LookAction() ? routing->LookAction()->Name() : "none";
    }
    engine::InputSystem& Input() { return app.Input(); }

    game::PlayerInputSystem* routing = nullptr;
    game::MobileRotationTouchZone* zone = nullptr;
    game::BasekitInputs* inputs = nullptr;
    std::vector<glm::vec2> zoneOutputs;
};

class PhoneInputRoutingTest : public InputRoutingTest {
protected:
    // Loading in SetUp means that a fatal assertion in LoadRig keeps the test body from running on
    // null pointers.
    void SetUp() override { LoadRig(true); }
};

class DesktopInputRoutingTest : public InputRoutingTest {
protected:
    void SetUp() override { LoadRig(false); }
};

struct LookChoiceCase {
    const char* name;
    glm::vec2 finger0;
    glm::vec2 finger1;
    const char* lookAction;
};

// The joystick's area includes its left and bottom edges and leaves out its right and top ones: x
// 100 is on it, x 300 is off. The choice carries over from case to case, so the "right edge" case
// also has to change it back from finger 1.
TEST_F(PhoneInputRoutingTest, TheFingerThatDidNotStartOnTheJoystickLooks) {
    const LookChoiceCase cases[] = {
        {"finger 0 walks, finger 1 looks", OnJoystick, Elsewhere, "Touch1Delta"},
        {"finger 0 looks, a later finger on the joystick changes nothing", Elsewhere, OnJoystick,
         "Touch0Delta"},
        {"left edge is on the joystick", {100.f, 150.f}, Elsewhere, "Touch1Delta"},
        {"bottom edge is on the joystick", {150.f, 100.f}, Elsewhere, "Touch1Delta"},
        {"right edge is off it", {300.f, 150.f}, Elsewhere, "Touch0Delta"},
        {"top edge is off it", {150.f, 300.f}, Elsewhere, "Touch0Delta"},
    };
    for (const LookChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The touch ids are not finger numbers. The first touch down is finger 0 and the next is
        // finger 1, whatever their ids.
        Input().BeginTouch(10, c.finger0);
        Frames(1);
        Input().BeginTouch(11, c.finger1);
        Frames(1);
        EXPECT_EQ(LookActionName(), c.lookAction);

        // Both fingers move; MobileLook writes the looking finger's movement, x * 0.001, y * -0.0003.
        const bool finger1Looks = std::string(c.lookAction) == "Touch1Delta";
        // The two fingers move by different amounts, so the result tells which one was read: (30,
        // 20) gives 0.03 and -0.006, while (7, 9) would give 0.007 and -0.0027.
        Input().MoveTouch(10, c.finger0 + (finger1Looks ? glm::vec2(7.f, 9.f) : glm::vec2(30.f, 20.f)));
        Input().MoveTouch(11, c.finger1 + (finger1Looks ? glm::vec2(30.f, 20.f) : glm::vec2(7.f, 9.f)));
        Frames(1);
        EXPECT_FLOAT_EQ(inputs->look.x, 0.03f);
        EXPECT_FLOAT_EQ(inputs->look.y, -0.006f);

        Input().EndTouch(10);
        Input().EndTouch(11);
        // Both fingers are up before the next case, so its first touch is finger 0 again.
        Frames(2);
    }
}

// Ids 1, 2 and 3 are each finger 0, as no other touch is down. The first press turns the choice to
// finger 1, the second leaves it and the third turns it back, hence one trace line for each
// finger.
TEST_F(PhoneInputRoutingTest, TheChoiceChangesOnlyWhenFinger0GoesDownAndIsTraced) {
    Input().BeginTouch(1, OnJoystick);
    Frames(1);
    Input().EndTouch(1);
    Frames(1);
    EXPECT_EQ(LookActionName(), "Touch1Delta") << "kept until finger 0 next goes down";
    Input().BeginTouch(2, OnJoystick);  // down on the joystick again: no change, no trace
    Frames(1);
    Input().EndTouch(2);
    Frames(1);
    Input().BeginTouch(3, Elsewhere);
    Frames(1);
    EXPECT_EQ(LookActionName(), "Touch0Delta");
    EXPECT_EQ(TraceCount("input look finger 1"), 1u);
    EXPECT_EQ(TraceCount("input look finger 0"), 1u);
    EXPECT_LT(IndexOf("input look finger 1"), IndexOf("input look finger 0"));
}

// Finger 0 goes down on the joystick, which on a phone would choose Touch1Delta; here the starting
// Touch0Delta has to stay.
TEST_F(DesktopInputRoutingTest, TouchesNeverChangeTheLookAndMobileLookWritesNothing) {
    Input().BeginTouch(0, OnJoystick);
    Input().BeginTouch(1, Elsewhere);
    Frames(1);
    Input().MoveTouch(0, OnJoystick + glm::vec2(30.f, 20.f));
    Input().MoveTouch(1, Elsewhere + glm::vec2(30.f, 20.f));
    Frames(1);
    EXPECT_EQ(LookActionName(), "Touch0Delta");
    EXPECT_EQ(inputs->look, glm::vec2(0.f));
    EXPECT_EQ(TraceCount("input look finger"), 0u);
    EXPECT_TRUE(zoneOutputs.empty()) << "the touch zone is silent on desktop";
}

// The press raises started and the release raises performed; the time in between adds nothing.
TEST_F(DesktopInputRoutingTest, AMouseClickRaisesStartedThenPerformedOnceEach) {
    std::vector<std::string> raised;
    routing->OnInteractStarted.Add([&] { raised.push_back("started"); });
    routing->OnInteractPerformed.Add([&] { raised.push_back("performed"); });

    Input().PressMouseButton(engine::MouseButton::Left);
    Frames(1);
    EXPECT_EQ(raised, std::vector<std::string>{"started"});
    Frames(30);  // held
    EXPECT_EQ(raised, std::vector<std::string>{"started"}) << "holding raises nothing more";
    Input().ReleaseMouseButton(engine::MouseButton::Left);
    Frames(1);
    // Further frames after the release would bring out a second performed.
    Frames(10);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(raised, (std::vector<std::string>{"started", "performed"}));
    EXPECT_EQ(TraceCount("input interact start"), 1u);
    EXPECT_EQ(TraceCount("input interact end"), 1u);
}

TEST_F(PhoneInputRoutingTest, ATouchAlsoRaisesTheInteractEvents) {
    int started = 0;
    int performed = 0;
    routing->OnInteractStarted.Add([&] { ++started; });
    routing->OnInteractPerformed.Add([&] { ++performed; });
    Input().BeginTouch(0, Elsewhere);
    Frames(3);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(performed, 0);
    Input().EndTouch(0);
    Frames(3);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(performed, 1);
}

TEST_F(PhoneInputRoutingTest, TheTouchZoneDividesTheMovementByTheScreenSizeEveryFrame) {
    // The zone speaks once a frame, so the size is noted here and the three frames stepped below
    // must add exactly three outputs.
    const std::size_t framesBefore = zoneOutputs.size();
    ASSERT_GE(framesBefore, 1u);
    EXPECT_EQ(zoneOutputs.back(), glm::vec2(0.f)) << "raised also without any finger";

    Input().BeginTouch(0, Elsewhere);  // inside the look zone
    Frames(1);
    Input().MoveTouch(0, Elsewhere + glm::vec2(40.f, 20.f));
    Frames(1);
    // 40 / 800 and 20 / 400 both come to 0.05.
    EXPECT_FLOAT_EQ(zoneOutputs.back().x, 0.05f);
    EXPECT_FLOAT_EQ(zoneOutputs.back().y, 0.05f);
    Frames(1);
    // The output is the movement since the last frame, not the distance from where the finger went
    // down, so a resting finger gives zero.
    EXPECT_EQ(zoneOutputs.back(), glm::vec2(0.f)) << "a finger at rest";
    EXPECT_EQ(zoneOutputs.size(), framesBefore + 3);

    zone->invertXOutputValue = true;
    zone->invertYOutputValue = true;
    // Measured from the last position at (40, 20), this is a step of (40, 40): 40 / 800 = 0.05 and
    // 40 / 400 = 0.1, each with its sign turned.
    Input().MoveTouch(0, Elsewhere + glm::vec2(80.f, 60.f));
    Frames(1);
    EXPECT_FLOAT_EQ(zoneOutputs.back().x, -0.05f);
    EXPECT_FLOAT_EQ(zoneOutputs.back().y, -0.1f);
}

// A finger 0 that goes down outside the zone hands the look to finger 1, and until finger 1 is
// down the zone raises zero although finger 0 moves.
TEST_F(PhoneInputRoutingTest, TheTouchZonePicksTheFingerByWhereFinger0WentDown) {
    struct Case {
        const char* name;
        glm::vec2 finger0;
        bool finger0Looks;
    };
    const Case cases[] = {
        {"inside: finger 0 looks", Elsewhere, true},
        {"outside: finger 1 looks", OffJoystickOutsideZone, false},
    };
    const glm::vec2 finger1{500.f, 300.f};
    const glm::vec2 finger0Move{40.f, 20.f};
    const glm::vec2 finger1Move{8.f, 4.f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input().BeginTouch(0, c.finger0);
        Frames(1);
        Input().MoveTouch(0, c.finger0 + finger0Move);
        Frames(1);
        EXPECT_EQ(zoneOutputs.back(), c.finger0Looks ? finger0Move / glm::vec2(800.f, 400.f) : glm::vec2(0.f))
            << "before finger 1 goes down";

        Input().BeginTouch(1, finger1);
        Frames(1);
        // Twice the offset is again a step of (40, 20) from finger 0's last position. The expected
        // output is (0.05, 0.05) if finger 0 looks and (0.01, 0.01) if finger 1 does.
        Input().MoveTouch(0, c.finger0 + 2.f * finger0Move);
        Input().MoveTouch(1, finger1 + finger1Move);
        Frames(1);
        const glm::vec2 expected = (c.finger0Looks ? finger0Move : finger1Move) / glm::vec2(800.f, 400.f);
        EXPECT_FLOAT_EQ(zoneOutputs.back().x, expected.x);
        EXPECT_FLOAT_EQ(zoneOutputs.back().y, expected.y);

        Input().EndTouch(0);
        Input().EndTouch(1);
        Frames(2);
    }
}

// Switching the zone off drops its input actions and switching it on makes them again, with a
// single handler on the touch action. A handler added without the old one going would make the
// count 2.
TEST_F(PhoneInputRoutingTest, ReEnablingTheTouchZoneLeavesOneTouchHandlerOnANewInstance) {
    Input().BeginTouch(0, OffJoystickOutsideZone);  // finger 1 would look
    Frames(1);
    Input().EndTouch(0);
    Frames(1);
    const game::PlayerInputActions* first = zone->InputActions();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Player.Touch.Started().Count(), 1u);

    zone->SetEnabled(false);
    EXPECT_EQ(zone->InputActions(), nullptr);
    // Noted after the switch-off, so the frames below must leave the size as it is.
    const std::size_t outputs = zoneOutputs.size();
    Frames(2);
    EXPECT_EQ(zoneOutputs.size(), outputs) << "silent while disabled";

    zone->SetEnabled(true);
    // The pointer is asked for again, because the one read before the switch-off belongs to the
    // earlier enabling.
    ASSERT_NE(zone->InputActions(), nullptr);
    EXPECT_EQ(zone->InputActions()->Player.Touch.Started().Count(), 1u);
    Input().BeginTouch(0, OffJoystickOutsideZone);  // the new handler runs: finger 1 looks
    Frames(1);
    Input().MoveTouch(0, OffJoystickOutsideZone + glm::vec2(40.f, 20.f));
    Frames(1);
    // Enabling resets the choice to finger 0, which would give 0.05 here. Zero therefore shows
    // that the new handler saw the touch and passed the look to finger 1.
    EXPECT_EQ(zoneOutputs.back(), glm::vec2(0.f));
}

// The finger stays down while the zone is switched off and on, so it does not go down anew and no
// fresh choice is made. The reset alone decides, and 40 / 800 = 0.05 comes from finger 0.
TEST_F(PhoneInputRoutingTest, AReEnabledTouchZoneLooksWithFinger0Again) {
    Input().BeginTouch(0, OffJoystickOutsideZone);  // outside: finger 1 looks
    Frames(1);
    zone->SetEnabled(false);
    zone->SetEnabled(true);
    Input().MoveTouch(0, OffJoystickOutsideZone + glm::vec2(40.f, 20.f));
    Frames(1);
    EXPECT_FLOAT_EQ(zoneOutputs.back().x, 0.05f) << "the choice starts again from finger 0";
}

TEST_F(DesktopInputRoutingTest, AutomaticSchemeSwitchingIsOffOnceStarted) {
    const auto* playerInput = Find<engine::PlayerInput>();
    ASSERT_NE(playerInput, nullptr);
    EXPECT_FALSE(playerInput->AutoSwitchSchemes());
}

TEST_F(DesktopInputRoutingTest, AMissingJoystickIsAWarningOnDesktopAndHoldsNoTouch) {
    // The count is compared with itself, so errors logged while the scenes loaded do not matter.
    const std::size_t errors = World().Log().ErrorCount();
    auto& bare = World().CreateGameObject("Bare").AddComponent<game::PlayerInputSystem>();
    // The warning is already in the trace without a frame being stepped, so it is written while
    // the component is added.
    EXPECT_EQ(TraceCount("warning PlayerInputSystem on 'Bare': moveJoystick is not set"), 1u);
    EXPECT_EQ(World().Log().ErrorCount(), errors);
    ASSERT_NE(bare.LookAction(), nullptr);
    EXPECT_EQ(bare.LookAction()->Name(), "Touch0Delta");
}

// Uses the base fixture, which loads nothing by itself, because the rig has to come up without the
// control map.
TEST_F(InputRoutingTest, WithoutTheControlMapTheRoutingIsReportedAndStaysInert) {
    LoadRig(true, false);
    const auto& lines = World().GetTrace().Lines();
    const std::size_t error = IndexOf("error PlayerInputSystem on 'InputRouting' reads no input");
    // Guards the indexing below: without a matching line there is no entry to read.
    ASSERT_LT(error, lines.size());
    EXPECT_NE(lines[error].find("'input/PlayerInputActions.json'"), std::string::npos) << lines[error];
    EXPECT_EQ(TraceCount("error MobileRotationTouchZone on 'LookZone' reads no input"), 1u);
    EXPECT_EQ(routing->LookAction(), nullptr);
    EXPECT_EQ(routing->PointerPos(), nullptr);

    // Mouse and finger are both used, so either route to the interact events would show up in the
    // trace.
    Input().PressMouseButton(engine::MouseButton::Left);
    Input().BeginTouch(0, OnJoystick);
    Frames(1);
    Input().MoveTouch(0, OnJoystick + glm::vec2(30.f, 20.f));
    Input().ReleaseMouseButton(engine::MouseButton::Left);
    Frames(2);
    EXPECT_EQ(TraceCount("input interact"), 0u);
    EXPECT_EQ(TraceCount("input look finger"), 0u);
    EXPECT_EQ(inputs->look, glm::vec2(0.f));
    // On a phone the zone otherwise raises a value every frame, even with no finger down, so an
    // empty list means it never ran.
    EXPECT_TRUE(zoneOutputs.empty());
}

}  // namespace

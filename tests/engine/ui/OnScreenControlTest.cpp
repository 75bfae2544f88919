/*
 * Drives the on-screen stick and button through a real world: touches and mouse actions are queued
 * on the input system, a world step routes them to the controls, and the controls' events land in
 * a list of strings. A test therefore queues input, calls Step and then Take, and the order of the
 * strings is part of what it checks. Disabling a held control is the exception, since it reports
 * the release at once, without a step. The two tests outside the fixture cover the setup order of
 * modules and controls and the registered type and field names.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/RectArea.h"
#include "engine/ui/UiInputModule.h"
#include "engine/ui/UiTypes.h"

using Strings = std::vector<std::string>;

namespace {

// Rounds to three decimals so that values can be compared as text. A negative zero would print as
// -0.000 and so differ from 0.000, which a comparison of the floats would not notice.
std::string Format(glm::vec2 value) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.3f, %.3f)", static_cast<double>(value.x),
                  static_cast<double>(value.y));
    return text;
}

/// A world with input and pointer routing; a stick centred at (100, 100) and a button centred at
/// (300, 100), both 100 x 100 pixels with the default centred pivot. Events are recorded in order.
class OnScreenControlTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the stick and the button are already
    // attached when the types are registered. Attaching a component from code does not wait for
    // the registry.
    OnScreenControlTest() {
        engine::RegisterUiTypes(types);
        // The two recorders are the first listeners on their events, so a listener that a test
        // adds later runs after the event has been recorded.
        stick.ValueChanged().AddListener(
            [this](glm::vec2 value) { events.push_back("stick " + Format(value)); });
        button.PressedChanged().AddListener(
            [this](bool pressed) { events.push_back(pressed ? "button down" : "button up"); });
    }

    // The object's position is the screen position of the rectangle's pivot. The rectangle goes on
    // before the control, because a control without one logs an error and takes no presses.
    template <class T>
    T& MakeControl(const std::string& name, glm::vec2 screen) {
        engine::GameObject& object = world.CreateGameObject(name);
        object.GetTransform().SetPosition({screen.x, screen.y, 0.f});
        object.AddComponent<engine::RectArea>();
        return object.AddComponent<T>();
    }
    void Step() { world.Step(1.f / 60.f); }
    /// The events since the last call.
    Strings Take() { return std::exchange(events, {}); }

    Strings events;  // before the world: controls held at teardown report their release into it
    // Declaration order is construction order here, and it matters: the world is built from the
    // registry, the routing module throws without the input system, and a control logs an error
    // when the world has no routing module.
    engine::TypeRegistry types;
    engine::World world{types, 9};
    engine::InputSystem& input = world.AddModule<engine::InputSystem>(world.Time(), world.Log());
    engine::UiInputModule& routing = world.AddModule<engine::UiInputModule>(world);
    engine::OnScreenStick& stick = MakeControl<engine::OnScreenStick>("Stick", {100.f, 100.f});
    engine::OnScreenButton& button = MakeControl<engine::OnScreenButton>("Sit", {300.f, 100.f});
};

TEST_F(OnScreenControlTest, TheStickFollowsTheDragWithinTheUnitCircleAndReturnsOnRelease) {
    input.BeginTouch(7, {110.f, 90.f});  // off-centre: the value is measured from where it went down
    Step();
    EXPECT_TRUE(stick.IsHeld());
    EXPECT_EQ(Take(), Strings{}) << "a press that has not moved changes nothing";

    struct Move {
        glm::vec2 to;
        const char* value;
    };
    // Offsets are taken from the press point (110, 90) and divided by the movement range of 50
    // pixels: (130, 90) is 20 to the right, so 20 / 50 = 0.4. The last move is (100, 100) away,
    // (2, 2) after the division, and is shortened to length 1, which gives 0.707 on both axes.
    for (const Move& m : {Move{{130.f, 90.f}, "(0.400, 0.000)"}, Move{{110.f, 70.f}, "(0.000, -0.400)"},
                          Move{{400.f, 90.f}, "(1.000, 0.000)"},  // far out: clamped, and outside the rect
                          Move{{210.f, 190.f}, "(0.707, 0.707)"}}) {
        input.MoveTouch(7, m.to);
        Step();
        EXPECT_EQ(Take(), Strings{std::string("stick ") + m.value}) << "to " << Format(m.to);
    }
    Step();
    EXPECT_EQ(Take(), Strings{}) << "a frame without movement raises nothing";

    input.EndTouch(7);
    Step();
    EXPECT_EQ(Take(), Strings{"stick (0.000, 0.000)"});
    EXPECT_FALSE(stick.IsHeld());
    EXPECT_EQ(stick.Value(), glm::vec2(0.f));
}

TEST_F(OnScreenControlTest, TheMouseLeftButtonIsOnePointerToo) {
    // The press counts at (100, 105), where the mouse stands when the frame runs. From there the
    // next move of (10, -5) gives 10 / 25 = 0.4 and -5 / 25 = -0.2.
    stick.SetMovementRange(25.f);
    input.MoveMouseTo({90.f, 110.f});
    input.PressMouseButton(engine::MouseButton::Left);
    input.MoveMouseBy({10.f, -5.f});  // pressed and moved before one frame: pressed where it ended
    Step();
    EXPECT_EQ(Take(), Strings{});
    input.MoveMouseBy({10.f, -5.f});
    Step();
    EXPECT_EQ(Take(), Strings{"stick (0.400, -0.200)"});
    input.ReleaseMouseButton(engine::MouseButton::Left);
    Step();
    EXPECT_EQ(Take(), Strings{"stick (0.000, 0.000)"});

    // The right button goes down while the pointer is still over the stick, at (110, 100), and the
    // pointer then crosses to the on-screen button, so both controls get a chance to react
    // wrongly.
    input.PressMouseButton(engine::MouseButton::Right);
    input.MoveMouseTo({300.f, 100.f});
    Step();
    EXPECT_EQ(Take(), Strings{}) << "only the left button presses controls";
}

TEST_F(OnScreenControlTest, TheButtonIsPressedWhileItsPointerStaysDown) {
    input.BeginTouch(1, {300.f, 100.f});
    Step();
    EXPECT_EQ(Take(), Strings{"button down"});
    EXPECT_TRUE(button.IsPressed());
    input.MoveTouch(1, {600.f, 300.f});
    Step();
    EXPECT_EQ(Take(), Strings{}) << "moving off the button keeps it pressed";
    // The finger lifts at (600, 300), far outside the button. The release still arrives, because
    // the button follows the pointer that pressed it and not the place.
    input.EndTouch(1);
    Step();
    EXPECT_EQ(Take(), Strings{"button up"});

    // Down and up within one frame still press and release, in that order, for either pointer.
    input.BeginTouch(2, {300.f, 100.f});
    input.EndTouch(2);
    Step();
    EXPECT_EQ(Take(), (Strings{"button down", "button up"}));
    input.MoveMouseTo({300.f, 100.f});
    input.PressMouseButton(engine::MouseButton::Left);
    input.ReleaseMouseButton(engine::MouseButton::Left);
    Step();
    EXPECT_EQ(Take(), (Strings{"button down", "button up"}));
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(OnScreenControlTest, APointerThatWentDownElsewhereNeverDrivesAControl) {
    input.BeginTouch(1, {600.f, 300.f});
    input.MoveMouseTo({600.f, 300.f});
    input.PressMouseButton(engine::MouseButton::Left);
    Step();
    // The finger now lies over the stick and the mouse over the button, both still down. A press
    // is decided where the pointer went down, so neither control takes them, even when the finger
    // then moves on inside the stick.
    input.MoveTouch(1, {100.f, 100.f});
    input.MoveMouseTo({300.f, 100.f});
    Step();
    input.MoveTouch(1, {120.f, 100.f});
    Step();
    input.EndTouch(1);
    input.ReleaseMouseButton(engine::MouseButton::Left);
    Step();
    // Covers all four steps at once, since nothing was taken in between.
    EXPECT_EQ(Take(), Strings{});
    EXPECT_FALSE(stick.IsHeld());
    EXPECT_FALSE(button.IsHeld());
}

TEST_F(OnScreenControlTest, APressOnAnEdgeCountsOnTheLeftAndBottomOnly) {
    // The button spans x [250, 350) and y [50, 150) on screen.
    struct Case {
        glm::vec2 at;
        bool presses;
    };
    int touch = 0;
    for (const Case& c : {Case{{250.f, 100.f}, true}, Case{{300.f, 50.f}, true}, Case{{350.f, 100.f}, false},
                          Case{{300.f, 150.f}, false}}) {
        // Each case uses a new touch id, so no case depends on how an earlier touch ended.
        input.BeginTouch(++touch, c.at);
        input.EndTouch(touch);
        Step();
        // A hit leaves two events, the press and the release of one frame; a miss leaves none.
        EXPECT_EQ(Take().size(), c.presses ? 2u : 0u) << "at " << Format(c.at);
    }
}

TEST_F(OnScreenControlTest, TwoFingersDriveTwoControlsIndependently) {
    input.BeginTouch(10, {100.f, 100.f});
    input.BeginTouch(11, {300.f, 100.f});
    Step();
    // The stick is held as well but reports nothing, because a press without movement leaves its
    // value at zero.
    EXPECT_EQ(Take(), Strings{"button down"});

    input.BeginTouch(12, {90.f, 90.f});  // a third finger on the held stick takes nothing
    input.MoveTouch(10, {100.f, 150.f});
    Step();
    input.MoveTouch(12, {50.f, 50.f});
    input.EndTouch(11);
    Step();
    // Two steps are taken together: the first moved the stick by 50 / 50 = 1, the second lifted
    // the finger on the button. Had the third finger driven the stick, its move to (50, 50) would
    // have added another stick value.
    EXPECT_EQ(Take(), (Strings{"stick (0.000, 1.000)", "button up"}));

    input.EndTouch(12);
    Step();
    EXPECT_EQ(Take(), Strings{}) << "the third finger never held anything";
    input.EndTouch(10);
    Step();
    EXPECT_EQ(Take(), Strings{"stick (0.000, 0.000)"});
}

TEST_F(OnScreenControlTest, DisablingAHeldControlReleasesItAndDisabledControlsTakeNoPress) {
    input.BeginTouch(1, {100.f, 100.f});
    input.BeginTouch(2, {300.f, 100.f});
    Step();
    input.MoveTouch(1, {125.f, 100.f});
    Step();
    // Drops the button press and the stick's move to 25 / 50 = 0.5, so that only what the
    // disabling raises is left to check.
    Take();
    // Both ways to disable are covered, the whole object and the component alone. Each must
    // release within the call, as the next check runs before any step.
    stick.GetGameObject().SetActive(false);
    button.SetEnabled(false);
    EXPECT_EQ(Take(), (Strings{"stick (0.000, 0.000)", "button up"}));

    input.MoveTouch(1, {150.f, 100.f});
    input.BeginTouch(3, {300.f, 100.f});
    Step();
    EXPECT_EQ(Take(), Strings{}) << "nothing reaches a disabled control, and its old finger stays released";

    stick.GetGameObject().SetActive(true);
    button.SetEnabled(true);
    input.MoveTouch(1, {175.f, 100.f});
    Step();
    EXPECT_EQ(Take(), Strings{}) << "re-enabling does not hand a control its old finger back";
    // Only a new press counts. Fingers 2 and 3 are still down on the button, and neither keeps
    // finger 4 from taking it.
    input.BeginTouch(4, {300.f, 100.f});
    Step();
    EXPECT_EQ(Take(), Strings{"button down"});
}

TEST_F(OnScreenControlTest, AListenerThatDisablesTheOtherControlMidRouteIsSafe) {
    // Runs while the button's press is being routed, so the stick is disabled in the middle of a
    // frame's work. The stick reports its release from inside this call, hence its zero value
    // right after the button press.
    button.PressedChanged().AddListener([this](bool pressed) {
        if (pressed) {
            stick.SetEnabled(false);
        }
    });
    input.BeginTouch(1, {100.f, 100.f});
    Step();
    input.MoveTouch(1, {150.f, 100.f});
    input.BeginTouch(2, {300.f, 100.f});
    Step();
    EXPECT_EQ(Take(), (Strings{"stick (1.000, 0.000)", "button down", "stick (0.000, 0.000)"}));
    // Finger 1 is still down, but the stick let go of it when it was disabled.
    input.MoveTouch(1, {50.f, 100.f});
    input.EndTouch(2);
    Step();
    EXPECT_EQ(Take(), Strings{"button up"});
}

TEST_F(OnScreenControlTest, MistakesAreReportedOnceAndStopNothingElse) {
    // A control without a rectangle.
    auto& bare = world.CreateGameObject("Bare").AddComponent<engine::OnScreenButton>();
    // Would show up in the event list if a control without a rectangle ever took a press.
    bare.PressedChanged().AddListener([this](bool) { events.push_back("bare"); });
    // A listener that throws: logged at the hook, the other controls still run.
    stick.ValueChanged().AddListener([](glm::vec2) { throw std::runtime_error("listener broke"); });
    for (int touch = 1; touch <= 2; ++touch) {
        // Press, move and lift fall in one frame and all count. The press height differs per
        // round: touch 1 goes down at (100, 101) and moves by (40, -1), which gives (0.800,
        // -0.020); touch 2 starts at (100, 102) and gives (0.800, -0.040).
        input.BeginTouch(touch, {100.f, 100.f + static_cast<float>(touch)});
        input.MoveTouch(touch, {140.f, 100.f});
        input.EndTouch(touch);
        input.BeginTouch(touch + 10, {300.f, 100.f});
        input.EndTouch(touch + 10);
        Step();
    }
    // The button events that follow the stick's show that a throwing listener does not end the
    // routing of the frame.
    EXPECT_EQ(Take(), (Strings{"stick (0.800, -0.020)", "stick (0.000, 0.000)", "button down", "button up",
                               "stick (0.800, -0.040)", "stick (0.000, 0.000)", "button down", "button up"}));
    std::size_t noRect = 0;
    for (const std::string& line : world.GetTrace().Lines()) {
        noRect += line.find("OnScreenButton on 'Bare' has no RectArea") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(noRect, 1u);
    // Each round changes the stick's value twice, on the move and on the release, so the listener
    // throws 2 x 2 = 4 times.
    EXPECT_EQ(world.Log().ErrorCount(), 1u + 4u)
        << "the missing rectangle once, the throwing listener 4 times";

    // Offsets are divided by the range, so zero cannot be used; the call leaves the 50 in place.
    stick.SetMovementRange(0.f);
    EXPECT_FLOAT_EQ(stick.MovementRange(), 50.f);
}

TEST(OnScreenControlSetupTest, TheRoutingNeedsTheInputSystemAndTheControlsNeedTheRouting) {
    engine::TypeRegistry types;
    engine::World world{types, 1};
    // The world has no input system, so adding the module throws. The world stays usable, and the
    // rest of the test runs in it without routing.
    EXPECT_THROW(world.AddModule<engine::UiInputModule>(world), std::logic_error);

    engine::GameObject& object = world.CreateGameObject("Stick");
    object.AddComponent<engine::RectArea>();
    object.AddComponent<engine::OnScreenStick>();
    // Must stop the test on failure: the next check calls back() on the trace, which is undefined
    // when no line was written.
    ASSERT_EQ(world.Log().ErrorCount(), 1u);
    EXPECT_NE(world.GetTrace().Lines().back().find("no UiInputModule"), std::string::npos);
}

TEST(OnScreenControlTypesTest, RegistersTheContentNamesAndFields) {
    engine::TypeRegistry types;
    engine::RegisterUiTypes(types);
    struct Expected {
        const char* type;
        std::vector<std::string> fields;
    };
    for (const Expected& e : {Expected{"RectArea", {"size", "pivot"}},
                              Expected{"OnScreenStick", {"movementRange", "valueChanged"}},
                              Expected{"OnScreenButton", {"pressedChanged"}}}) {
        const engine::TypeInfo* type = types.Find(e.type);
        // Ends the test on a missing type, since the checks below follow the pointer.
        ASSERT_NE(type, nullptr) << e.type;
        EXPECT_EQ(type->Kind(), engine::TypeKind::Component);
        for (const std::string& field : e.fields) {
            EXPECT_NE(type->FindField(field), nullptr) << e.type << "." << field;
        }
    }
}

}  // namespace

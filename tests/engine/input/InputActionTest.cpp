/*
 * Builds small control maps as JSON text and checks how simulated keyboard, mouse and gamepad
 * input turns into action notifications, pressed states and values. The builder functions make the
 * JSON, the fixture loads it into an enabled map, and a log collects what an action reports. Input
 * set between two steps reaches the actions in the next Step, so the tests set input, step the
 * world and then compare. The last test feeds faulty texts to the map constructor and compares the
 * error messages instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "InputFixture.h"
#include "engine/input/ControlMapError.h"

namespace {

using engine::Key;
using input_testing::InputFixture;
using input_testing::NotificationLog;
using nlohmann::json;

// The type and expected control type are plain strings, so a test can also pass a wrong one, such
// as "Toggle", and see it refused when the map is built.
json Action(const std::string& name, const std::string& type, const std::string& expected,
            const std::string& interactions = "", bool initialStateCheck = false) {
    // Each inner list is a pair that starts with a string, which is what makes nlohmann::json
    // build an object here and not an array.
    return {{"name", name},
            {"type", type},
            {"expectedControlType", expected},
            {"interactions", interactions},
            {"initialStateCheck", initialStateCheck}};
}

json Bind(const std::string& action, const std::string& path, const std::string& groups = "",
          const std::string& processors = "") {
    return {{"action", action}, {"path", path}, {"groups", groups}, {"processors", processors}};
}

// A part belongs to the composite listed before it, so in a bindings array it must follow a
// Composite entry. A part with none before it makes the map constructor throw.
json Part(const std::string& action, const std::string& name, const std::string& path) {
    return {{"action", action}, {"path", path}, {"name", name}, {"isPartOfComposite", true}};
}

// The kind, for example "2DVector", travels in the "path" key, where a plain binding has its
// control path.
json Composite(const std::string& action, const std::string& kind) {
    return {{"action", action}, {"path", kind}, {"isComposite", true}};
}

// A one-element braced list is an array to one compiler and a copy to another: lists are built
// with json::array throughout.
std::string Text(json actions, json bindings) {
    // Both arrays are taken by value and then moved, so a caller can pass the same json object
    // many times, as the table of bad maps does with its button and stick actions.
    const json map = {{"name", "M"}, {"actions", std::move(actions)}, {"bindings", std::move(bindings)}};
    return json{{"name", "Test"}, {"maps", json::array({map})}}.dump();
}

// Owns the one map that a test works on. GoogleTest makes a new fixture for each test, so no map
// or key state carries over between tests.
class InputActionTest : public InputFixture {
protected:
    // As a member of the derived class it is destroyed before the base's world and input system,
    // which the map was built on.
    std::unique_ptr<engine::ControlMap> instance;

    // Returns the first action of the first map, so the list of actions must not be empty. The
    // reference dies with the instance: a further Make, or a reset, leaves it dangling.
    engine::InputAction& Make(json actions, json bindings) {
        instance = std::make_unique<engine::ControlMap>(input, Text(std::move(actions), std::move(bindings)));
        // The map is already enabled when the caller gets the action. A test that must attach
        // listeners before enabling has to build its own map.
        instance->Enable();
        return *instance->Maps().front()->Actions().front();
    }
};

TEST_F(InputActionTest, ButtonPhasesFollowTheInteraction) {
    // An empty interaction list must act like press with behavior 0: performed on the press,
    // canceled on the release. Behavior 1 performs on the release only, and behavior 2 on both;
    // neither of these reports a cancel.
    const struct {
        std::string interactions;
        std::vector<std::string> onPress;
        std::vector<std::string> onRelease;
    } cases[] = {
        {"", {"A started", "A performed"}, {"A canceled"}},
        {"press", {"A started", "A performed"}, {"A canceled"}},
        {"press(behavior=0)", {"A started", "A performed"}, {"A canceled"}},
        {"Press(behavior=1)", {"A started"}, {"A performed"}},
        {"press(behavior=2)", {"A started", "A performed"}, {"A performed"}},
    };
    // Each round builds a new map and releases the key before it ends, so the next round starts
    // from an idle action and an unpressed key.
    for (const auto& testCase : cases) {
        engine::InputAction& action =
            Make(json::array({Action("A", "Button", "Button", testCase.interactions)}),
                 json::array({Bind("A", "<Keyboard>/space")}));
        NotificationLog log;
        log.Watch(action);
        input.PressKey(Key::Space);
        Step();
        EXPECT_EQ(log.Take(), testCase.onPress) << testCase.interactions;
        EXPECT_TRUE(action.IsPressed());
        EXPECT_TRUE(action.WasPressedThisFrame());
        Step();
        // Holding the key for another frame brings no further notification, and the
        // pressed-this-frame flag lasts for a single step.
        EXPECT_TRUE(log.Take().empty()) << testCase.interactions;
        EXPECT_FALSE(action.WasPressedThisFrame());
        input.ReleaseKey(Key::Space);
        Step();
        EXPECT_EQ(log.Take(), testCase.onRelease) << testCase.interactions;
        EXPECT_TRUE(action.WasReleasedThisFrame());
        // The action is back at Idle in each case, even where the release was reported as
        // performed and no cancel came.
        EXPECT_EQ(action.Phase(), engine::ActionPhase::Idle);
    }
}

TEST_F(InputActionTest, PressAndReleaseWithinOneFrameAreBothSeen) {
    engine::InputAction& action =
        Make(json::array({Action("A", "Button", "Button")}), json::array({Bind("A", "<Keyboard>/c")}));
    NotificationLog log;
    log.Watch(action);
    // Both calls come before the step, so one frame has to deal with the press and the release.
    // Looking only at the final key state would miss the press altogether.
    input.PressKey(Key::C);
    input.ReleaseKey(Key::C);
    Step();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"A started", "A performed", "A canceled"}));
    // Down and up are both true for this frame while the held state is false, because the key
    // ended the frame released.
    EXPECT_TRUE(input.GetKeyDown(Key::C));
    EXPECT_TRUE(input.GetKeyUp(Key::C));
    EXPECT_FALSE(input.GetKey(Key::C));
    Step();
    EXPECT_FALSE(input.GetKeyDown(Key::C));
}

TEST_F(InputActionTest, ValueStartsChangesAndReturnsToRest) {
    engine::InputAction& action = Make(json::array({Action("Stick", "Value", "Vector2")}),
                                       json::array({Bind("Stick", "<Gamepad>/leftStick")}));
    NotificationLog log;
    log.Watch(action);
    input.SetGamepadStick(engine::GamepadStick::Left, {0.3f, 0.f});
    Step();
    input.SetGamepadStick(engine::GamepadStick::Left, {0.3f, 0.f});  // the same value again: no news
    Step();
    input.SetGamepadStick(engine::GamepadStick::Left, {0.6f, 0.f});
    Step();
    input.SetGamepadStick(engine::GamepadStick::Left, {0.f, 0.f});
    Step();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"Stick started", "Stick performed", "Stick performed",
                                                    "Stick canceled"}));
    EXPECT_EQ(action.ReadValue<glm::vec2>(), glm::vec2(0.f));
    // The type asked for must fit the action's Vector2 value. Reading it as a float throws and
    // does not hand back one component.
    EXPECT_THROW((void)action.ReadValue<float>(), std::logic_error);
}

TEST_F(InputActionTest, SteadyMouseMovementPerformsEveryFrame) {
    engine::InputAction& action =
        Make(json::array({Action("Look", "Value", "Vector2")}), json::array({Bind("Look", "<Mouse>/delta")}));
    NotificationLog log;
    log.Watch(action);
    // The delta is (2, 0) in each of the three frames, yet each one performs. A held stick that
    // repeats its value stays silent, but an equal mouse delta means new movement.
    for (int frame = 0; frame < 3; ++frame) {
        input.MoveMouseBy({2.f, 0.f});
        Step();
    }
    // A frame without movement brings the delta back to zero, which cancels the action.
    Step();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"Look started", "Look performed", "Look performed",
                                                    "Look performed", "Look canceled"}));
}

TEST_F(InputActionTest, AWarpedPointerMovesWithoutADelta) {
    engine::InputAction& action =
        Make(json::array({Action("Look", "Value", "Vector2")}), json::array({Bind("Look", "<Mouse>/delta")}));
    NotificationLog log;
    log.Watch(action);
    // The jump changes the position only. The delta stays zero, so an action bound to it reports
    // nothing.
    input.WarpMouseTo({640.f, 360.f});
    Step();
    EXPECT_EQ(input.GetMouse().Position(), glm::vec2(640.f, 360.f));
    EXPECT_EQ(input.GetMouse().Delta(), glm::vec2(0.f));
    EXPECT_TRUE(log.Take().empty());
    input.MoveMouseTo({650.f, 360.f});  // a real move from there counts from the warped place
    Step();
    // 650 - 640 = 10. Had the warp not moved the reference point, the delta would be counted from
    // the earlier pointer position.
    EXPECT_EQ(input.GetMouse().Delta(), glm::vec2(10.f, 0.f));
}

TEST_F(InputActionTest, InitialStateCheckReportsWhatIsHeldWhenEnabled) {
    for (const bool check : {true, false}) {
        // The key goes down and is stepped before the map exists, so the new map never sees the
        // press itself, only a key that is already held.
        input.PressKey(Key::W);
        Step();
        const json actions = json::array({Action("Hold", "Button", "Button", "", check)});
        // Built by hand because Make enables the map before it returns. Here the log has to be
        // watching first, or it could miss what enabling reports.
        auto held = std::make_unique<engine::ControlMap>(
            input, Text(actions, json::array({Bind("Hold", "<Keyboard>/w")})));
        engine::InputAction& action = *held->Maps().front()->Actions().front();
        NotificationLog log;
        log.Watch(action);
        held->Enable();
        Step();
        // With the check, the held key counts as started and performed, which makes two entries.
        // Without it there are none, although IsPressed is true in both cases.
        EXPECT_EQ(log.Take().size(), check ? 2u : 0u) << "initial-state check " << check;
        EXPECT_TRUE(action.IsPressed());
        input.ReleaseKey(Key::W);
        Step();
        // Without the check the press was never reported, so neither is its release.
        EXPECT_EQ(log.Take(), check ? std::vector<std::string>{"Hold canceled"} : std::vector<std::string>{});
    }
}

// W gives (0, 1) and D gives (1, 0). Their sum (1, 1) has length 1.414, and dividing by that
// leaves 0.7071 on each axis. The composite names no mode, so this is its default.
TEST_F(InputActionTest, NormalisedCompositeKeepsDiagonalsAtUnitLength) {
    engine::InputAction& action =
        Make(json::array({Action("Nav", "PassThrough", "Vector2")}),
             json::array({Composite("Nav", "2DVector"), Part("Nav", "up", "<Keyboard>/w"),
                          Part("Nav", "right", "<Keyboard>/d")}));
    input.PressKey(Key::W);
    input.PressKey(Key::D);
    Step();
    EXPECT_NEAR(action.ReadValue<glm::vec2>().x, 0.70710678f, 1e-6f);
    EXPECT_NEAR(action.ReadValue<glm::vec2>().y, 0.70710678f, 1e-6f);
}

TEST_F(InputActionTest, BindingAndDeviceMasksLeaveOtherBindingsOut) {
    engine::InputAction& action = Make(json::array({Action("Jump", "Button", "Button")}),
                                       json::array({Bind("Jump", "<Keyboard>/space", "Keys"),
                                                    Bind("Jump", "<Gamepad>/buttonSouth", ";Pad")}));
    // Space stays held from here to the end, so the changes in IsPressed up to the gamepad press
    // come from the masks alone.
    instance->SetBindingMask("Pad");
    input.PressKey(Key::Space);
    Step();
    EXPECT_FALSE(action.IsPressed());
    // Lifting the mask lets the held key count again in the next step, without a new press.
    instance->ClearBindingMask();
    Step();
    EXPECT_TRUE(action.IsPressed());
    // The device mask holds one bit per device index. With only the gamepad's bit set, the
    // keyboard binding drops out although no binding mask is active.
    instance->SetDeviceMask(1u << input.GetGamepad().Index());
    Step();
    EXPECT_FALSE(action.IsPressed());
    input.PressGamepadButton(engine::GamepadButton::South);
    Step();
    EXPECT_TRUE(action.IsPressed());
}

TEST_F(InputActionTest, DestroyingAnInstanceInsideItsOwnNotificationIsSafe) {
    // Both actions listen to the same key, so when A's listener runs there is still work left in
    // the pass: A's performed and everything for B.
    engine::InputAction& action =
        Make(json::array({Action("A", "Button", "Button"), Action("B", "Button", "Button")}),
             json::array({Bind("A", "<Keyboard>/space"), Bind("B", "<Keyboard>/space")}));
    int calls = 0;
    action.Started().Add([&](const engine::ActionNotification&) {
        ++calls;
        // This destroys the map while its notification is still being delivered. The action
        // reference is dead from here on, so the rest of the test must not use it.
        instance.reset();  // its other notifications of this pass must not run
    });
    input.PressKey(Key::Space);
    Step();
    EXPECT_EQ(calls, 1);
    // A further frame shows that the input system can go on stepping after the map is gone.
    Step();
}

TEST_F(InputActionTest, DisposedInstancesStayQuiet) {
    engine::InputAction& action =
        Make(json::array({Action("A", "Button", "Button")}), json::array({Bind("A", "<Keyboard>/space")}));
    NotificationLog log;
    log.Watch(action);
    input.PressKey(Key::Space);
    Step();
    log.Take();
    // The order matters: the cancel must go out while the listener is still attached, or the log
    // would not receive it. The map object itself lives on, so the action may still be used below.
    instance->Dispose();  // cancels what was in progress, then drops every listener
    EXPECT_EQ(log.Take(), std::vector<std::string>{"A canceled"});
    action.Enable();  // refused for good
    input.ReleaseKey(Key::Space);
    input.PressKey(Key::Space);
    Step();
    EXPECT_TRUE(log.Take().empty());
    EXPECT_FALSE(action.Enabled());
    // A disposed map no longer points to its input system.
    EXPECT_EQ(instance->System(), nullptr);
}

// Each case pairs a faulty text with fragments that must all occur in the message, in any order.
// Most expect the place as a path such as /maps/0/bindings/0, or the name that is wrong, so
// misspellings like "versoin" are intended.
TEST_F(InputActionTest, BadControlMapsFailWithThePlaceAndTheFault) {
    const json button = json::array({Action("A", "Button", "Button")});
    const json stick = json::array({Action("S", "Value", "Vector2")});
    // The columns can be counted. The first text has 10 characters, so its end is noticed at
    // column 11. In the nested one, nine characters come before the brackets and the root object
    // is level 1, so the 64th bracket, at column 73, opens level 65.
    const struct {
        std::string text;
        std::vector<std::string> fragments;
    } cases[] = {
        {"{\"maps\": [", {"malformed JSON at line 1, column 11"}},
        {json::object({{"name", "Test"}}).dump(), {"needs the key \"maps\""}},
        {"{\"maps\": " + std::string(100, '[') + std::string(100, ']') + "}",
         {"malformed JSON at line 1, column 73", "nest deeper than 64 levels"}},
        {R"({"name": "A", "name": "B", "maps": []})", {"/name: the key 'name' is written twice"}},
        {R"({"maps": [], "versoin": 1})", {"/versoin: unknown key 'versoin'; a control map has only"}},
        {Text(button, json::array({json::object({{"action", "A"}, {"pathh", "<Keyboard>/space"}})})),
         {"/maps/0/bindings/0/pathh: unknown key 'pathh'; a binding has only \"name\", \"id\", \"path\""}},
        {Text(button, json::array({Bind("A", "<Keybaord>/space")})),
         {"/maps/0/bindings/0", "unknown device layout 'Keybaord'"}},
        {Text(button, json::array({Bind("A", "<Keyboard>/spacebar")})),
         {"'<Keyboard>/spacebar' names no control", "space"}},
        {Text(button, json::array({Bind("A", "<Gamepad>/leftStick")})),
         {"gives Vector2 values", "expects Button"}},
        {Text(stick, json::array({Bind("S", "<Gamepad>/leftStick", "", "stickDeadZones")})),
         {"unknown processor 'stickDeadZones'"}},
        {Text(stick, json::array({Bind("S", "<Gamepad>/leftStick", "", "scale(factor=2)")})),
         {"'scale' works on single values"}},
        {Text(stick, json::array({Bind("S", "<Gamepad>/leftStick", "", "scaleVector2(z=2)")})),
         {"no parameter 'z'"}},
        {Text(json::array({Action("A", "Button", "Button", "hold")}), json::array()),
         {"/maps/0/actions/0: action 'A'", "unknown interaction 'hold'"}},
        {Text(json::array({Action("A", "Button", "Button", "press(behavior=3)")}), json::array()),
         {"behavior"}},
        {Text(button, json::array({Bind("Fire", "<Keyboard>/space")})),
         {"feeds action 'Fire'", "its actions: A"}},
        {Text(stick, json::array({Part("S", "up", "<Keyboard>/w")})),
         {"composite part with no composite before it"}},
        {Text(stick, json::array({Composite("S", "2DVector"), Part("S", "forward", "<Keyboard>/w")})),
         {"up, down, left or right"}},
        {Text(stick, json::array({Composite("S", "3DVector")})), {"unknown composite '3DVector'"}},
        {Text(json::array({Action("A", "Toggle", "Button")}), json::array()),
         {"unknown action type 'Toggle'"}},
        {Text(json::array({Action("A", "Button", "Button"), Action("a", "Button", "Button")}), json::array()),
         {"repeats the action name 'a'"}},
    };
    for (const auto& testCase : cases) {
        // Only ControlMapError is caught. An exception of another type would leave the loop and
        // fail the test.
        try {
            engine::ControlMap broken(input, testCase.text);
            // Reached only if the constructor did not throw. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted: " << testCase.text;
        } catch (const engine::ControlMapError& error) {
            for (const std::string& fragment : testCase.fragments) {
                EXPECT_NE(std::string(error.what()).find(fragment), std::string::npos)
                    << "missing '" << fragment << "' in: " << error.what();
            }
        }
    }
}

}  // namespace

/*
 * Checks the game's shipped control map from raw device input to action values. The tests change a
 * device through the fixture's input, call Step to run updates, and then read an action or the
 * notifications collected by a log. Other tests cover failed lookups, the controls bound by the UI
 * map, and the map file itself, both as shipped and with mistakes put in.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "InputFixture.h"
#include "engine/input/ControlMapError.h"

namespace {

using engine::GamepadButton;
using engine::GamepadStick;
using engine::Key;
using input_testing::InputFixture;
using input_testing::NotificationLog;

// The game's control map, one enabled controls.
class ControlMapTest : public InputFixture {
protected:
    engine::ControlMap controls{input, input_testing::ShippedControlMap()};
    // Both references point into the map above, so it has to be declared before them.
    engine::InputAction& move = controls.FindAction("Player/Move");
    engine::InputAction& look = controls.FindAction("Player/Look");

    void SetUp() override { controls.Enable(); }
};

struct KeysCase {
    std::vector<Key> keys;
    glm::vec2 move;
};

TEST_F(ControlMapTest, KeysMoveDigitallyWithoutNormalising) {
    // Up is +y and right is +x. In the last case the left arrow and A count as a single "left",
    // which D then cancels, giving zero and not -1.
    const std::vector<KeysCase> cases = {
        {{Key::W}, {0.f, 1.f}},
        {{Key::W, Key::D}, {1.f, 1.f}},        // a diagonal keeps length sqrt(2)
        {{Key::W, Key::S}, {0.f, 0.f}},        // opposite parts cancel
        {{Key::W, Key::UpArrow}, {0.f, 1.f}},  // two "up" parts count as one
        {{Key::A, Key::DownArrow}, {-1.f, -1.f}},
        {{Key::LeftArrow, Key::D, Key::A}, {0.f, 0.f}},
    };
    for (const KeysCase& testCase : cases) {
        for (Key key : testCase.keys) {
            input.PressKey(key);
        }
        Step();
        // Exact comparison works because the keys give whole numbers.
        EXPECT_EQ(move.ReadValue<glm::vec2>(), testCase.move) << "keys: " << testCase.keys.size();
        for (Key key : testCase.keys) {
            input.ReleaseKey(key);
        }
        // All cases share one map, so the keys are released and the return to zero is checked
        // before the next case begins.
        Step();
        EXPECT_EQ(move.ReadValue<glm::vec2>(), glm::vec2(0.f));
    }
}

TEST_F(ControlMapTest, LeftStickPastTheDeadZoneMovesAtFullLength) {
    // The stick is short of its full travel of 1, yet the action must read as full length.
    input.SetGamepadStick(GamepadStick::Left, {0.f, 0.95f});
    Step();
    EXPECT_FLOAT_EQ(glm::length(move.ReadValue<glm::vec2>()), 1.f);
}

TEST_F(ControlMapTest, MouseLookIsNegatedInYAndScaled) {
    input.MoveMouseBy({20.f, 10.f});  // right and up
    Step();
    const glm::vec2 value = look.ReadValue<glm::vec2>();
    // Each unit of mouse movement counts 0.05: 20 gives 1, and 10 gives 0.5 with its sign turned.
    EXPECT_FLOAT_EQ(value.x, 1.f);
    EXPECT_FLOAT_EQ(value.y, -0.5f);
    Step();  // no movement in this update: back to rest
    EXPECT_EQ(look.ReadValue<glm::vec2>(), glm::vec2(0.f));
}

TEST_F(ControlMapTest, RightStickLookIsNegatedDeadZonedAndScaled) {
    // The range from 0.125 to 0.925 is stretched to 0 to 1 and then multiplied by 300: 0.375 / 0.8
    // = 0.46875, which gives 140.625. A stick at 0.1 lies below the range and reads 0, and one at
    // 1 lies above it and stops at 300.
    const float half = (0.5f - 0.125f) / (0.925f - 0.125f) * 300.f;
    const struct {
        glm::vec2 stick;
        glm::vec2 look;
    } cases[] = {
        {{0.1f, 0.f}, {0.f, 0.f}},
        {{0.5f, 0.f}, {half, 0.f}},
        {{0.f, 0.5f}, {0.f, -half}},
        {{0.f, 1.f}, {0.f, -300.f}},
    };
    for (const auto& testCase : cases) {
        // Sets the stick's position outright, so the cases need no return to rest between them.
        input.SetGamepadStick(GamepadStick::Right, testCase.stick);
        Step();
        const glm::vec2 value = look.ReadValue<glm::vec2>();
        EXPECT_NEAR(value.x, testCase.look.x, 1e-3f) << testCase.stick.x << ", " << testCase.stick.y;
        EXPECT_NEAR(value.y, testCase.look.y, 1e-3f) << testCase.stick.x << ", " << testCase.stick.y;
    }
}

TEST_F(ControlMapTest, InteractStartPerformsOnPressAndInteractEndOnRelease) {
    NotificationLog log;
    log.Watch(controls.FindAction("Player/InteractStart"));
    log.Watch(controls.FindAction("Player/InteractEnd"));
    input.PressMouseButton(engine::MouseButton::Left);
    Step();
    // Both actions listen to the same button. The press completes InteractStart but only begins
    // InteractEnd, which waits for the release.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"InteractStart started", "InteractStart performed",
                                                    "InteractEnd started"}));
    Step(3);  // holding raises nothing more
    // Take also empties the log, so this list and the next hold only what happened since the last
    // call.
    EXPECT_TRUE(log.Take().empty());
    input.ReleaseMouseButton(engine::MouseButton::Left);
    Step();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"InteractStart canceled", "InteractEnd performed"}));
}

TEST_F(ControlMapTest, TouchPressAlsoInteracts) {
    NotificationLog log;
    log.Watch(controls.FindAction("Player/InteractEnd"));
    input.BeginTouch(7, {100.f, 50.f});
    Step();
    EXPECT_EQ(controls.FindAction("Player/PointerPos").ReadValue<glm::vec2>(), glm::vec2(100.f, 50.f));
    input.EndTouch(7);
    Step();
    // The press and the release come from the touch alone; no mouse button is used in this test.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"InteractEnd started", "InteractEnd performed"}));
}

// A phone with a mouse: the pointer is the primary touch from its start to the update after it
// lifts (the release still casts through it), the mouse otherwise, whichever lies farther out.
TEST_F(ControlMapTest, PointerPosIsThePrimaryTouchWhileOneIsDownAndTheMouseOtherwise) {
    const struct {
        glm::vec2 mouse;
        glm::vec2 touch;
    } cases[] = {
        {{900.f, 700.f}, {100.f, 50.f}},  // the mouse lies farther from the origin
        {{10.f, 10.f}, {800.f, 600.f}},   // the lifted touch lies farther
    };
    engine::InputAction& pointer = controls.FindAction("Player/PointerPos");
    // A choice by distance from the origin would fail the first case while the finger is down. It
    // would fail the second after the lift if the touch's last position still counted.
    for (const auto& testCase : cases) {
        input.MoveMouseTo(testCase.mouse);
        Step();
        EXPECT_EQ(pointer.ReadValue<glm::vec2>(), testCase.mouse) << "before the touch";
        input.BeginTouch(3, testCase.touch);
        Step();
        EXPECT_EQ(pointer.ReadValue<glm::vec2>(), testCase.touch) << "while the finger is down";
        input.EndTouch(3);
        Step();
        EXPECT_EQ(pointer.ReadValue<glm::vec2>(), testCase.touch) << "in the update it lifts";
        Step();
        EXPECT_EQ(pointer.ReadValue<glm::vec2>(), testCase.mouse) << "once it has lifted";
    }
}

TEST_F(ControlMapTest, TouchStartReportsEachNewFingerNotItsMoves) {
    NotificationLog log;
    log.Watch(controls.FindAction("Player/Touch0"));
    // The second touch starts where the first did, so watching for a changed value alone would
    // miss it.
    for (const glm::vec2& start : {glm::vec2(30.f, 40.f), glm::vec2(30.f, 40.f)}) {  // same spot twice
        // The finger has id 1 and is still reported by Touch0, so ids are not slot numbers.
        input.BeginTouch(1, start);
        Step();
        input.MoveTouch(1, start + glm::vec2(25.f, 0.f));
        Step();
        input.EndTouch(1);
        Step();
    }
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"Touch0 performed", "Touch0 performed"}));
    // The value is the start of the touch: the move to (55, 40) did not change it, and it can
    // still be read after the finger has lifted.
    EXPECT_EQ(controls.FindAction("Player/Touch0").ReadValue<glm::vec2>(), glm::vec2(30.f, 40.f));
}

TEST_F(ControlMapTest, TwoInstancesBothReportOneTouch) {
    // Reads the same input object as the fixture's map but keeps its own action states.
    engine::ControlMap second(input, input_testing::ShippedControlMap());
    second.Enable();
    NotificationLog log;
    log.Watch(controls.FindAction("Player/Touch"));
    log.Watch(second.FindAction("Player/Touch"));
    input.BeginTouch(1, {10.f, 10.f});
    Step();
    input.MoveTouch(1, {14.f, 13.f});
    Step();
    // The lines do not say which map they come from. Two pairs mean that both reported; if one map
    // used up the touch, only one pair would be here.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"Touch started", "Touch performed", "Touch started",
                                                    "Touch performed"}));
    for (engine::ControlMap* instance : {&controls, &second}) {
        EXPECT_EQ(instance->FindAction("Player/Touch0").ReadValue<glm::vec2>(), glm::vec2(10.f, 10.f));
        // The delta is the move from (10, 10) to (14, 13), while the start position above stays
        // put.
        EXPECT_EQ(instance->FindAction("Player/Touch0Delta").ReadValue<glm::vec2>(), glm::vec2(4.f, 3.f));
    }
    second.Disable();  // one instance's state leaves the other alone
    EXPECT_TRUE(controls.FindAction("Player/Touch").IsPressed());
}

TEST_F(ControlMapTest, MissingMapsAndActionsNameWhatWasAskedAndWhatExists) {
    // Each case pairs a failing lookup with texts its message must contain: the name asked for, in
    // quotes, and names that do exist. The last path has no map part, so its message has to offer
    // full paths from both maps.
    const struct {
        std::function<void()> lookup;
        std::vector<std::string> fragments;
    } cases[] = {
        {[&] { (void)controls.FindMap("Vehicle"); }, {"'Vehicle'", "Player, UI"}},
        {[&] { (void)controls.FindMap("Player").FindAction("Jump"); },
         {"'Jump'", "map 'Player'", "Move, Look"}},
        {[&] { (void)controls.FindAction("UI/Scroll"); }, {"'Scroll'", "map 'UI'", "ScrollWheel"}},
        {[&] { (void)controls.FindAction("Sprint"); }, {"'Sprint'", "Player/Move", "UI/Navigate"}},
    };
    for (const auto& testCase : cases) {
        try {
            testCase.lookup();
            // Without this a lookup that returned normally would pass unnoticed. An exception of
            // another type is not caught below and fails the test too.
            ADD_FAILURE() << "lookup did not throw: " << testCase.fragments.front();
        } catch (const engine::ControlMapError& error) {
            for (const std::string& fragment : testCase.fragments) {
                EXPECT_NE(std::string(error.what()).find(fragment), std::string::npos) << error.what();
            }
        }
    }
    // The trying form reports a missing action with null instead of an exception.
    EXPECT_EQ(controls.TryFindAction("Player/Jump"), nullptr);
}

TEST_F(ControlMapTest, UiMapBindsUsagesAndWildcards) {
    const auto names = [](const engine::InputAction& action) {
        std::vector<std::string> described;
        for (const engine::DeviceControl* control : action.Controls()) {
            described.push_back(control->Describe());
        }
        return described;
    };
    // Compares the controls that were found, not the paths written in the file, so a usage must
    // have led to a concrete key or button. The order counts as well.
    EXPECT_EQ(names(controls.FindAction("UI/Submit")),
              (std::vector<std::string>{"<Keyboard>/enter", "<Gamepad>/buttonSouth"}));
    EXPECT_EQ(names(controls.FindAction("UI/Cancel")),
              (std::vector<std::string>{"<Keyboard>/escape", "<Gamepad>/buttonEast"}));
    EXPECT_EQ(controls.FindAction("UI/Click").Controls().size(), 1u + 10u);  // mouse, touch0..touch9
    // No device produces three-dimensional values: such actions bind nothing and refuse reads.
    EXPECT_TRUE(controls.FindAction("UI/TrackedDevicePosition").Controls().empty());
    EXPECT_THROW((void)controls.FindAction("UI/TrackedDevicePosition").ReadValue<glm::vec2>(),
                 std::logic_error);
}

// The text as shipped: the maps, actions and schemes the game relies on, each id a GUID of its own.
TEST(ShippedControlMapTest, HoldsBothMapsAndFourSchemesWithUniqueIds) {
    const nlohmann::json file = nlohmann::json::parse(input_testing::ShippedControlMapFile());
    EXPECT_EQ(file["kind"], "controlMap");
    const nlohmann::json& document = file["map"];
    // Asserted rather than expected, because indexing a const JSON array past its end is undefined
    // behaviour.
    ASSERT_EQ(document["maps"].size(), 2u);
    EXPECT_EQ(document["maps"][0]["actions"].size(), 12u);
    EXPECT_EQ(document["maps"][0]["bindings"].size(), 30u);
    EXPECT_EQ(document["maps"][1]["actions"].size(), 10u);
    EXPECT_EQ(document["maps"][1]["bindings"].size(), 38u);
    std::vector<std::string> schemes;
    for (const auto& scheme : document["controlSchemes"]) {
        schemes.push_back(scheme["name"]);
    }
    EXPECT_EQ(schemes,
              (std::vector<std::string>{"KeyboardMouse", "Gamepad", "Xbox Controller", "PS4 Controller"}));
    // Accepts lower-case hexadecimal digits only, in groups of 8, 4, 4, 4 and 12.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    // The set drops duplicates while the counter takes in each id, so the two differ as soon as
    // one id repeats. With the sizes checked above there are 90 actions and bindings plus 2 maps,
    // 92 ids in all.
    std::set<std::string> ids;
    std::size_t count = 0;
    for (const auto& map : document["maps"]) {
        for (const auto* list : {&map["actions"], &map["bindings"]}) {
            for (const auto& entry : *list) {
                const std::string id = entry["id"];
                EXPECT_TRUE(std::regex_match(id, guid)) << id;
                ids.insert(id);
                ++count;
            }
        }
        ids.insert(map["id"].get<std::string>());
        ++count;
    }
    EXPECT_EQ(ids.size(), count);
}

TEST(ControlMapContentTest, ChecksTheFileAndPointsIntoIt) {
    const nlohmann::json shipped = nlohmann::json::parse(input_testing::ShippedControlMapFile());
    std::vector<engine::ContentError> errors;
    engine::CheckControlMapContent("input/PlayerInputActions.json", shipped, errors);
    // The message is built only if the check fails, and then the list does have a first entry.
    EXPECT_TRUE(errors.empty()) << errors.front().Format();

    // Works on a copy with two separate mistakes, a misspelt control path deep inside and an
    // unknown key at the top. Both must be reported, so the check may not stop at the first.
    nlohmann::json broken = shipped;
    broken["map"]["maps"][0]["bindings"][10]["path"] = "<Pointer>/deltaa";
    broken["colour"] = "blue";
    engine::CheckControlMapContent("input/Broken.json", broken, errors);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].pointer, "/colour");
    // The pointer stops at the binding, not at its path entry; the reason then quotes the faulty
    // path.
    EXPECT_EQ(errors[1].pointer, "/map/maps/0/bindings/10");
    EXPECT_NE(errors[1].reason.find("'<Pointer>/deltaa' names no control"), std::string::npos)
        << errors[1].reason;

    // Clears the two errors from above, so that the count below belongs to the next check alone.
    errors.clear();
    engine::CheckControlMapContent("input/Empty.json", nlohmann::json::object({{"kind", "controlMap"}}),
                                   errors);
    ASSERT_EQ(errors.size(), 1u);
    // The missing entry is reported once, at the place where it should stand, with no further
    // errors about what it would contain.
    EXPECT_EQ(errors[0].pointer, "/map");
}

}  // namespace

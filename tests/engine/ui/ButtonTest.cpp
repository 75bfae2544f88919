/*
 * Checks how pointer input becomes button clicks, driving the input system with touches and mouse
 * events and stepping a world that routes them. A fixture listener records each click, and tests
 * take and clear that record after each gesture. The cases cover where a press and lift land,
 * whether the button is interactable at both moments, and what happens when a hold is cut short or
 * a click listener removes the button. A last test checks the names under which the UI types are
 * registered.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/reflect/MethodInfo.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/RectArea.h"
#include "engine/ui/UiInputModule.h"
#include "engine/ui/UiTypes.h"

using Strings = std::vector<std::string>;

namespace {

enum class PointerKind { Touch, Mouse };

/// A world with pointer routing and a 100 x 100 button "Hint" centred at (300, 100), so it spans
/// x [250, 350) and y [50, 150). Each click records the trace line written just before it.
class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() {
        engine::RegisterUiTypes(types);
        // Reads the newest trace line, so a click has to be traced before its listeners run; with
        // an empty trace there would be no line to read.
        button.OnClick().AddListener([this] { clicks.push_back(world.GetTrace().Lines().back()); });
    }

    void Step() { world.Step(1.f / 60.f); }
    /// Goes down at `down`, moves to `over` for a frame, lifts at `up` (moved there in the lift's
    /// frame), one frame each.
    void Gesture(PointerKind kind, glm::vec2 down, glm::vec2 over, glm::vec2 up) {
        if (kind == PointerKind::Touch) {
            input.BeginTouch(5, down);
            Step();
            input.MoveTouch(5, over);
            Step();
            input.MoveTouch(5, up);
            // Moved and lifted in one frame, so the release must be judged at `up` and not at the
            // place of the frame before.
            input.EndTouch(5);
        } else {
            // The move comes before the press, so that the press lands at `down` and not where the
            // last gesture left the mouse.
            input.MoveMouseTo(down);
            input.PressMouseButton(engine::MouseButton::Left);
            Step();
            input.MoveMouseTo(over);
            Step();
            input.MoveMouseTo(up);
            input.ReleaseMouseButton(engine::MouseButton::Left);
        }
        Step();
    }
    // Leaves the list empty, so the next case counts from zero.
    Strings TakeClicks() { return std::exchange(clicks, {}); }

    Strings clicks;
    // Members are initialised in the order declared: the world needs the types, the modules and
    // the object need the world, and the button needs the object. Reordering them would use a
    // member before it exists.
    engine::TypeRegistry types;
    engine::World world{types, 3};
    engine::InputSystem& input = world.AddModule<engine::InputSystem>(world.Time(), world.Log());
    engine::UiInputModule& routing = world.AddModule<engine::UiInputModule>(world);
    // A lambda called on the spot lets the object be placed and given its RectArea before the
    // button is added on the next line.
    engine::GameObject& object = [this]() -> engine::GameObject& {
        engine::GameObject& made = world.CreateGameObject("Hint");
        made.GetTransform().SetPosition({300.f, 100.f, 0.f});
        made.AddComponent<engine::RectArea>();
        return made;
    }();
    engine::Button& button = object.AddComponent<engine::Button>();
};

constexpr glm::vec2 Inside{300.f, 100.f};
// One unit inside the left side and the high y side, where a slightly wrong area would show.
constexpr glm::vec2 AlsoInside{251.f, 149.f};
constexpr glm::vec2 Outside{360.f, 100.f};  // just off the right edge

TEST_F(ButtonTest, ClicksWhenAPointerGoesDownAndLiftsInside) {
    struct Case {
        const char* what;
        glm::vec2 down, over, up;
        bool clicks;
    };
    // Leaving the button during a hold does not cancel the click; the places of the press and the
    // lift decide. The area is half open, so x = 350 already lies outside while 251 lies inside.
    const Case cases[] = {
        {"down and up inside", Inside, AlsoInside, Inside, true},
        {"off and back before the lift", Inside, Outside, AlsoInside, true},
        {"lifted outside", Inside, Inside, Outside, false},
        {"lifted on the right edge", Inside, Inside, {350.f, 100.f}, false},
        {"went down outside", Outside, Inside, Inside, false},
    };
    for (PointerKind kind : {PointerKind::Touch, PointerKind::Mouse}) {
        for (const Case& c : cases) {
            Gesture(kind, c.down, c.over, c.up);
            EXPECT_EQ(TakeClicks().size(), c.clicks ? 1u : 0u)
                << c.what << (kind == PointerKind::Touch ? " (touch)" : " (mouse)");
        }
    }
}

TEST_F(ButtonTest, AClickIsTracedBeforeTheClickListRuns) {
    // A tap shorter than a frame must still click, although both events reach the routing in one
    // step.
    input.BeginTouch(1, Inside);
    input.EndTouch(1);  // down and up within one frame
    Step();
    const Strings seen = TakeClicks();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0].find("ui click \"Hint\""), std::string::npos) << seen[0];

    input.MoveMouseTo(Inside);
    input.PressMouseButton(engine::MouseButton::Right);
    input.ReleaseMouseButton(engine::MouseButton::Right);
    Step();
    EXPECT_EQ(TakeClicks(), Strings{}) << "only the left button clicks";
}

TEST_F(ButtonTest, ClicksOnlyWhenInteractableAtThePressAndAtTheRelease) {
    struct Case {
        bool atPress, atRelease, clicks;
    };
    for (const Case& c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false},
                          Case{false, false, false}}) {
        button.SetInteractable(c.atPress);
        input.BeginTouch(2, Inside);
        Step();
        // The press is held even when it can't lead to a click, so making the button interactable
        // before the lift does not turn that press into one.
        EXPECT_TRUE(button.IsHeld()) << "a button takes its pointer, interactable or not";
        button.SetInteractable(c.atRelease);
        input.EndTouch(2);
        Step();
        EXPECT_EQ(TakeClicks().size(), c.clicks ? 1u : 0u)
            << "press " << c.atPress << " release " << c.atRelease;
    }
    // The trace spans all four cases, and just the first, interactable at both moments, may add a
    // line.
    EXPECT_EQ(world.GetTrace().Lines().size(), 1u) << "a refused click is not traced";
}

TEST_F(ButtonTest, AHoldEndedByDisablingDeactivatingOrDestroyingDoesNotClick) {
    struct Case {
        const char* what;
        void (*end)(engine::World&, engine::Button&);
        void (*restore)(engine::Button&);
    };
    const Case cases[] = {
        {"disabled", [](engine::World&, engine::Button& b) { b.SetEnabled(false); },
         [](engine::Button& b) { b.SetEnabled(true); }},
        {"deactivated", [](engine::World&, engine::Button& b) { b.GetGameObject().SetActive(false); },
         [](engine::Button& b) { b.GetGameObject().SetActive(true); }},
    };
    for (const Case& c : cases) {
        input.BeginTouch(3, Inside);
        Step();
        c.end(world, button);
        EXPECT_FALSE(button.IsHeld()) << c.what;
        // The button comes back while the finger is still down, which must not resume the old
        // hold.
        c.restore(button);
        input.EndTouch(3);
        Step();
        EXPECT_EQ(TakeClicks(), Strings{}) << c.what << ": the lift after coming back clicks nothing";
    }

    // Destroying has no way back, so it stands outside the table of cases with a restore step.
    input.BeginTouch(4, Inside);
    Step();
    world.Destroy(object);
    Step();  // the destroy lands at the end of this frame
    // The finger lifts after its button is gone, so the routing must have let go of it; the empty
    // error log is checked as well.
    input.EndTouch(4);
    Step();
    EXPECT_EQ(TakeClicks(), Strings{}) << "destroyed";
    EXPECT_EQ(world.Log().ErrorCount(), 0u);
}

TEST_F(ButtonTest, AClickListenerMayHideOrDestroyTheButton) {
    button.OnClick().AddListener([this] { object.SetActive(false); });
    button.OnClick().AddListener([this] { world.Destroy(object); });
    // Lies at the same place as the button, so it would get the press if the button did not take
    // it, or if the press were routed again once the button is hidden.
    engine::GameObject& beneath = world.CreateGameObject("Beneath");
    beneath.GetTransform().SetPosition({300.f, 100.f, 0.f});
    beneath.AddComponent<engine::RectArea>();
    bool beneathPressed = false;
    // Keeps true once set, so a press followed by a release in the same frame would still show.
    beneath.AddComponent<engine::OnScreenButton>().PressedChanged().AddListener(
        [&](bool pressed) { beneathPressed = beneathPressed || pressed; });

    // The fixture's own references to the object and button dangle once the destroy lands, so a
    // Ref is used to ask whether it is still alive.
    const engine::Ref<engine::GameObject> handle(object);
    input.BeginTouch(6, Inside);
    input.EndTouch(6);
    // Press, lift, click, both listeners and the destroy all fall in this one frame.
    Step();
    EXPECT_EQ(TakeClicks().size(), 1u);
    EXPECT_FALSE(beneathPressed) << "the button, first enabled, took the press";
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(world.Log().ErrorCount(), 0u);
}

TEST(ButtonTypesTest, RegistersTheContentNamesFieldsAndMethods) {
    engine::TypeRegistry types;
    engine::RegisterUiTypes(types);
    struct Expected {
        const char* type;
        std::vector<std::string> fields;
        const char* method;
        engine::ArgumentKind argument;
    };
    for (const Expected& e :
         {Expected{"Button", {"interactable", "onClick"}, "SetInteractable", engine::ArgumentKind::Bool},
          Expected{"RowLayout", {"spacing"}, "Arrange", engine::ArgumentKind::None}}) {
        const engine::TypeInfo* type = types.Find(e.type);
        // Stops the test here on a missing type, since the pointer is used below. A missing field
        // is only compared with null, so there the checks go on.
        ASSERT_NE(type, nullptr) << e.type;
        EXPECT_EQ(type->Kind(), engine::TypeKind::Component);
        for (const std::string& field : e.fields) {
            EXPECT_NE(type->FindField(field), nullptr) << e.type << "." << field;
        }
        const engine::MethodInfo* method = type->FindMethod(e.method);
        ASSERT_NE(method, nullptr) << e.type << "." << e.method;
        EXPECT_EQ(method->Argument(), e.argument);
    }
}

}  // namespace

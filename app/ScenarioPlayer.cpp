/*
 * Plays a parsed script against a live application, command by command, in fixed steps of
 * simulated time. Time advances in StepFrame, so its stop limit holds alike for waits, trace
 * searches and pointer presses. Play picks a helper for each command; a helper that can fail
 * returns an empty string or a reason, which Play collects with its place in the script before
 * going on. Widget commands use the same input system as plain input commands: they find an active
 * object, work out a screen point, and press and release over two frames. Select, slide and toggle
 * then read the widget back to see that the press took effect.
 */
#include "app/ScenarioPlayer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "app/Application.h"
#include "engine/ads/AdService.h"
#include "engine/content/ContentManager.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Key.h"
#include "engine/input/Mouse.h"
#include "engine/math/MathUtil.h"
#include "engine/reflect/MethodInfo.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/Player/FirstPersonController.h"

namespace app {
namespace {
// Frame times add up in floating point; a wait of 1 s at 60 frames a second is 60 frames.
constexpr double FrameSlack = 1e-6;
}  // namespace

bool ScenarioPlayer::StepFrame() {
    // The limit is tested before the step, so a false result means that neither the application
    // nor the clock moved. Without a limit every step is taken.
    if (_stopAfter && _elapsed + FrameSlack >= *_stopAfter) {
        return false;
    }
    _application.Step(_frameSeconds);
    _elapsed += _frameSeconds;
    return true;
}

// Takes a point on the run's clock, not a duration, and does nothing when that point has passed.
// It can also end early at the stop limit without saying so; a caller that cares compares
// `_elapsed` with its target.
void ScenarioPlayer::RunUntil(double seconds) {
    // The slack keeps rounding from adding a frame. At 50 frames a second the float 0.02 is
    // slightly low, so 50 frames add up to about 0.99999998 s, and a plain comparison with 1 s
    // would step a 51st.
    while (_elapsed + FrameSlack < seconds && StepFrame()) {
    }
}

std::string ScenarioPlayer::Where(const ScenarioScript& script, const ScenarioCommand& command) const {
    return script.fileName + ":" + std::to_string(command.line) + ": " +
           std::string(ScenarioCommandName(command.kind)) + ": ";
}

// The lookups are dereferenced untested, so a command that did not come from the parser must
// already hold known names. No frame is stepped here: several input commands in a row are all
// given before the same next frame.
void ScenarioPlayer::RunInputCommand(const ScenarioCommand& command) {
    // Names and numbers were checked when the script was parsed.
    engine::InputSystem& input = _application.Input();
    switch (command.kind) {
        case ScenarioCommandKind::KeyDown:
            input.PressKey(*engine::FindKey(command.words[0]));
            break;
        case ScenarioCommandKind::KeyUp:
            input.ReleaseKey(*engine::FindKey(command.words[0]));
            break;
        case ScenarioCommandKind::MouseMove:
            input.MoveMouseBy(command.Point(0));
            break;
        case ScenarioCommandKind::MouseTo:
            input.MoveMouseTo(command.Point(0));
            break;
        case ScenarioCommandKind::MouseDown:
            input.PressMouseButton(*engine::FindMouseButton(command.words[0]));
            break;
        case ScenarioCommandKind::MouseUp:
            input.ReleaseMouseButton(*engine::FindMouseButton(command.words[0]));
            break;
        case ScenarioCommandKind::GamepadStick:
            input.SetGamepadStick(*engine::FindGamepadStick(command.words[0]), command.Point(0));
            break;
        case ScenarioCommandKind::GamepadDown:
            input.PressGamepadButton(*engine::FindGamepadButton(command.words[0]));
            break;
        case ScenarioCommandKind::GamepadUp:
            input.ReleaseGamepadButton(*engine::FindGamepadButton(command.words[0]));
            break;
        case ScenarioCommandKind::TouchBegin:
            input.BeginTouch(command.TouchId(), command.Point(1));
            break;
        case ScenarioCommandKind::TouchMove:
            input.MoveTouch(command.TouchId(), command.Point(1));
            break;
        case ScenarioCommandKind::TouchEnd:
            input.EndTouch(command.TouchId());
            break;
        // Play sends every kind without a case of its own here, so a new kind needs a case in one
        // of the two switches or it passes without effect.
        default:
            break;
    }
}

// Reports the first object in world order that has the controller. The pose becomes a trace line,
// so later commands can search for it; a scene without a player gives a line as well, not a
// failure.
void ScenarioPlayer::TracePose() {
    engine::World& world = _application.World();
    for (const auto& object : world.Objects()) {
        const auto* controller = object->GetComponent<game::FirstPersonController>();
        if (controller == nullptr) {
            continue;
        }
        const engine::Transform& body = object->GetTransform();
        const glm::vec3 position = body.Position();
        // The pitch is taken as a difference from 0, not as the raw angle. A controller without a
        // camera target is shown with pitch 0.
        const float pitch = engine::math::DeltaAngle(
            0.f, controller->ViewrigCameraTarget
                     ? controller->ViewrigCameraTarget->GetTransform().LocalEulerAngles().x
                     : 0.f);
        char line[160];
        std::snprintf(line, sizeof line, "pose %.2f %.2f %.2f yaw %.1f pitch %.1f", position.x, position.y,
                      position.z, body.EulerAngles().y, pitch);
        world.GetTrace().Emit("player", line);
        return;
    }
    world.GetTrace().Emit("player", "pose: no player in the scene");
}

// Fill, failure and watch-to-end only set how the service behaves, so they succeed whenever there
// is a service. Complete and close act on an ad being shown and fail when there is none.
std::string ScenarioPlayer::RunAdsCommand(const ScenarioCommand& command) {
    auto* ads = _application.World().FindModule<engine::AdService>();
    if (ads == nullptr) {
        return "this run has no ad service";
    }
    switch (command.kind) {
        case ScenarioCommandKind::AdsFill:
            ads->SetFill(command.flag);
            break;
        case ScenarioCommandKind::AdsFailure:
            ads->SetFailureMessage(command.text);
            break;
        case ScenarioCommandKind::AdsWatchToEnd:
            ads->SetWatchToEnd(command.flag);
            break;
        case ScenarioCommandKind::AdsComplete:
            if (!ads->CompleteShownAd()) {
                return "no ad is on screen to watch to the end";
            }
            break;
        case ScenarioCommandKind::AdsClose:
            if (!ads->CloseShownAd()) {
                return "no ad is on screen to close";
            }
            break;
        default:
            break;
    }
    return {};
}

namespace {

// The constant of a call as the method's argument kind; returns a problem, empty on success.
std::string ConvertConstant(const ScenarioCommand& command, engine::ArgumentKind kind,
                            engine::Argument& argument) {
    // The words are the object, then `Type.Method`, then an optional constant. The flag tells
    // whether the constant stood in quotes, which lets the cases below tell the text "3" from the
    // number 3.
    const bool given = command.words.size() > 2;
    const std::string constant = given ? command.words[2] : std::string();
    const bool quoted = command.flag;
    const auto expects = [&](const char* what) {
        return std::string("the method takes ") + what + ", got " +
               (given ? (quoted ? "the string \"" + constant + "\"" : "'" + constant + "'")
                      : std::string("nothing"));
    };
    switch (kind) {
        case engine::ArgumentKind::None:
            if (given) {
                return "the method takes no argument, got '" + constant + "'";
            }
            argument = std::monostate{};
            return {};
        case engine::ArgumentKind::Bool:
            // A quoted "true" is refused: a constant in quotes fits only a method that takes a
            // string.
            if (!given || quoted || (constant != "true" && constant != "false")) {
                return expects("true or false");
            }
            argument = constant == "true";
            return {};
        case engine::ArgumentKind::Int: {
            int value = 0;
            const char* end = constant.data() + constant.size();
            auto [stop, error] = std::from_chars(constant.data(), end, value);
            // The whole word must be used up, so `12x` stops early and is refused. A number too
            // large for an int sets the error code, and so does the empty text of a missing
            // constant.
            if (!given || quoted || error != std::errc() || stop != end) {
                return expects("a whole number");
            }
            argument = value;
            return {};
        }
        case engine::ArgumentKind::Float: {
            float value = 0.f;
            const char* end = constant.data() + constant.size();
            auto [stop, error] = std::from_chars(constant.data(), end, value);
            // from_chars also reads `inf` and `nan` as valid floats, so the finite test is what
            // keeps them out.
            if (!given || quoted || error != std::errc() || stop != end || !std::isfinite(value)) {
                return expects("a number");
            }
            argument = value;
            return {};
        }
        // Any given constant will do here, quoted or not: a bare 3 is passed as the text "3".
        case engine::ArgumentKind::String:
            if (!given) {
                return expects("a text");
            }
            argument = constant;
            return {};
        case engine::ArgumentKind::Object:
        case engine::ArgumentKind::Vector2:
            return std::string("the method takes ") + engine::ArgumentKindName(kind) +
                   ", which a scenario cannot give";
    }
    return "unhandled argument kind";
}

}  // namespace

// Calls a registered method on a named object or on one of its components. Each lookup has its own
// message, so a failure tells whether the object, the component, the method or the constant was
// wrong.
std::string ScenarioPlayer::RunCallCommand(const ScenarioCommand& command) {
    engine::World& world = _application.World();
    const std::string& objectName = command.words[0];
    const std::string& path = command.words[1];
    // Splits at the first dot: `Door.Open` gives the type `Door` and the method `Open`. The split
    // counts on a dot being there; without one, npos + 1 wraps to 0 and both names become the
    // whole text.
    const std::size_t dot = path.find('.');
    const std::string typeName = path.substr(0, dot);
    const std::string methodName = path.substr(dot + 1);
    engine::GameObject* object = nullptr;
    // Takes the first object with the name, active or not, unlike the widget commands. A script
    // can therefore call a method on an object that is switched off.
    for (const auto& candidate : world.Objects()) {
        if (candidate->Name() == objectName) {
            object = candidate.get();
            break;
        }
    }
    if (object == nullptr) {
        return "no object named '" + objectName + "' in the world";
    }
    engine::Object* target = nullptr;
    // The object itself is not in its own component list, so its type name is handled apart.
    if (typeName == "GameObject") {
        target = object;
    } else {
        for (const auto& component : object->Components()) {
            if (component->TypeName() == typeName) {
                target = component.get();
                break;
            }
        }
    }
    if (target == nullptr) {
        return "object '" + objectName + "' has no component '" + typeName + "'";
    }
    const engine::TypeInfo* type = _application.Types().Find(typeName);
    const engine::MethodInfo* method = type != nullptr ? type->FindMethod(methodName) : nullptr;
    if (method == nullptr) {
        return "'" + typeName + "' has no registered method '" + methodName + "'";
    }
    engine::Argument argument;
    if (std::string problem = ConvertConstant(command, method->Argument(), argument); !problem.empty()) {
        return path + ": " + problem;
    }
    // The conversion only makes a value of the right kind; here the method can still refuse that
    // value. Both tests come before the call, so a refused argument never reaches the method.
    if (std::string problem = method->CheckArgument(argument); !problem.empty()) {
        return path + ": " + problem;
    }
    // What Guard makes of the call is not passed back. Once the method has been called the command
    // counts as done, and a script that wants to know the result must look for it in the trace.
    world.Guard(*target, path, [&] { method->Invoke(*target, argument); });
    return {};
}

// Counts only active objects with the name. With an inactive Key followed by two active ones,
// index 1 is the third object and index 2 fails with "number 3, but there are 2". On failure
// `found` is left as it was.
std::string ScenarioPlayer::FindActiveObject(const std::string& name, int index, engine::GameObject*& found) {
    // The objects in the order they were made: file order for a loaded scene.
    int count = 0;
    for (const auto& candidate : _application.World().Objects()) {
        // The count must stay last: short-circuiting then raises it only for objects that passed
        // both tests before it.
        if (candidate->Name() == name && candidate->ActiveInHierarchy() && count++ == index) {
            found = candidate.get();
            return {};
        }
    }
    return count == 0 ? "no active object named '" + name + "' in the world"
                      : "index " + std::to_string(index) + " asks for active object '" + name + "' number " +
                            std::to_string(index + 1) + ", but there are " + std::to_string(count);
}

namespace {

// A widget's place on the screen is the RectArea on its object.
std::string AreaOf(const engine::GameObject& object, const std::string& name, const engine::RectArea*& area) {
    // `area` is null exactly when a message is returned, so callers may dereference it after an
    // empty result.
    area = object.GetComponent<engine::RectArea>();
    return area != nullptr ? std::string()
                           : "object '" + name + "' has no RectArea, so it has no place on the screen";
}

}  // namespace

// Goes on past active objects that have the name but no enabled widget of this type, so a label
// and a slider may share a name. The first object that has one decides: if it lacks a RectArea,
// that is the failure and the search does not continue.
template <class T>
std::string ScenarioPlayer::FindActiveWidget(const std::string& name, const char* typeName, T*& found,
                                             const engine::RectArea*& area) {
    bool named = false;
    for (const auto& candidate : _application.World().Objects()) {
        if (candidate->Name() != name || !candidate->ActiveInHierarchy()) {
            continue;
        }
        // Remembers that the name was met, which separates a missing object from an object without
        // the widget in the message.
        named = true;
        if (T* widget = candidate->GetComponent<T>(); widget != nullptr && widget->IsActiveAndEnabled()) {
            found = widget;
            return AreaOf(*candidate, name, area);
        }
    }
    return named ? "no active object named '" + name + "' has an enabled " + typeName
                 : "no active object named '" + name + "' in the world";
}

// Both ranges leave out their upper end: on a screen 1920 pixels wide, x = 1919.5 passes and x =
// 1920 does not. Without a Screen module the size is 0 x 0 and every point is refused.
std::string ScenarioPlayer::CheckOnScreen(glm::vec2 point, const std::string& what) {
    const engine::Screen* screen = _application.World().FindModule<engine::Screen>();
    const glm::vec2 size = screen != nullptr ? screen->Size() : glm::vec2(0.f);
    if (point.x >= 0.f && point.x < size.x && point.y >= 0.f && point.y < size.y) {
        return {};
    }
    char where[96];
    std::snprintf(where, sizeof where, "(%.1f, %.1f)", static_cast<double>(point.x),
                  static_cast<double>(point.y));
    return what + " " + where + " is off the screen (" + std::to_string(static_cast<int>(size.x)) + " x " +
           std::to_string(static_cast<int>(size.y)) + " pixels)";
}

// The rectangle is relative to the area's screen position. An area at (400, 300) with a rectangle
// from (-50, -60), 100 wide and 40 high, has its centre at (400, 260). `centre` is set even on
// failure, so use it only after an empty result.
std::string ScenarioPlayer::CentreOnScreen(const engine::RectArea& area, const engine::UiRect& rect,
                                           const std::string& what, glm::vec2& centre) {
    centre = area.ScreenPosition() + glm::vec2(rect.xMin + 0.5f * rect.width, rect.yMin + 0.5f * rect.height);
    // Takes the point back through the area's own conversion, so a rectangle too small to hold its
    // centre is reported here and not later as a press that had no effect.
    if (!rect.Contains(area.ScreenPointToLocalPoint(centre))) {
        return "the rectangle of " + what + " holds no point (its size is " + std::to_string(rect.width) +
               " x " + std::to_string(rect.height) + " pixels)";
    }
    return CheckOnScreen(centre, "the centre of " + what);
}

// Presses at `down`, steps a frame, releases at `up` and steps another, so the press and the
// release fall in different frames. A mobile device gets a touch, all others the left mouse
// button. One call takes two frames of simulated time, about 0.033 s at 60 frames a second.
std::string ScenarioPlayer::PressPointer(glm::vec2 down, glm::vec2 up) {
    const engine::Device* device = _application.World().FindModule<engine::Device>();
    const bool touch = device != nullptr && device->IsMobilePlatform();
    engine::InputSystem& input = _application.Input();
    if (touch) {
        input.BeginTouch(PressTouchId, down);
    } else {
        // Placed, not moved: the jump must not turn the boy's view.
        input.WarpMouseTo(down);
        input.PressMouseButton(engine::MouseButton::Left);
    }
    // The result is kept, not acted on at once, so that the release below is sent even when the
    // limit refused this frame and no button or finger stays down.
    const bool pressed = StepFrame();
    if (touch) {
        // The move comes after the frame with the press, so a slide is first held at `down` and
        // then ends at `up`.
        if (up != down) {
            input.MoveTouch(PressTouchId, up);
        }
        input.EndTouch(PressTouchId);
    } else {
        if (up != down) {
            input.WarpMouseTo(up);
        }
        input.ReleaseMouseButton(engine::MouseButton::Left);
    }
    // A press counts only when the frame after the release has run too. If the first step was
    // refused, the second is not tried.
    if (!pressed || !StepFrame()) {
        return "the run was stopped by --seconds before the release";
    }
    return {};
}

// Works on any active object with a RectArea; the index chooses among those sharing the name.
// Success means that the pointer went down and up at the centre, not that something reacted, so a
// script has to check the effect itself.
std::string ScenarioPlayer::RunPressCommand(const ScenarioCommand& command) {
    const std::string& name = command.words[0];
    engine::GameObject* object = nullptr;
    if (std::string failure = FindActiveObject(name, command.Index(), object); !failure.empty()) {
        return failure;
    }
    const engine::RectArea* area = nullptr;
    if (std::string failure = AreaOf(*object, name, area); !failure.empty()) {
        return failure;
    }
    glm::vec2 centre(0.f);
    if (std::string failure = CentreOnScreen(*area, area->Rect(), "'" + name + "'", centre);
        !failure.empty()) {
        return failure;
    }
    return PressPointer(centre, centre);
}

namespace {

// Six significant digits, for messages only: 0.5 stays "0.5", while 1234567 becomes "1.23457e+06".
// Comparisons use the full values.
std::string Number(double value) {
    char shown[64];
    std::snprintf(shown, sizeof shown, "%g", value);
    return shown;
}

}  // namespace

// Picks an option as a player would: open the list, press the row, then confirm. It takes four
// frames when the list starts closed and two when it is already open.
std::string ScenarioPlayer::RunSelectCommand(const ScenarioCommand& command) {
    const std::string& name = command.words[0];
    const int index = command.Index();
    engine::Dropdown* dropdown = nullptr;
    const engine::RectArea* area = nullptr;
    if (std::string failure = FindActiveWidget(name, "Dropdown", dropdown, area); !failure.empty()) {
        return failure;
    }
    const std::size_t count = dropdown->Options().size();
    // With 3 options the valid indexes are 0 to 2. A negative index turns into a huge unsigned
    // number and is refused by the same test.
    if (static_cast<std::size_t>(index) >= count) {
        return "index " + std::to_string(index) + " is outside the " + std::to_string(count) +
               " options of '" + name + "' (the first is 0)";
    }
    if (!dropdown->IsOpen()) {
        glm::vec2 centre(0.f);
        if (std::string failure = CentreOnScreen(*area, area->Rect(), "'" + name + "'", centre);
            !failure.empty()) {
            return failure;
        }
        if (std::string failure = PressPointer(centre, centre); !failure.empty()) {
            return failure;
        }
        if (!dropdown->IsOpen()) {
            return "the press on '" + name +
                   "' did not open its list (another widget took it, or it went away)";
        }
    }
    glm::vec2 row(0.f);
    const std::string what = "option " + std::to_string(index) + " of '" + name + "'";
    // The row's place is asked for only once the list is open, after the frames of the opening
    // press have run.
    if (std::string failure = CentreOnScreen(*area, dropdown->OptionRect(index), what, row);
        !failure.empty()) {
        return failure;
    }
    if (std::string failure = PressPointer(row, row); !failure.empty()) {
        return failure;
    }
    // Both tests are needed. If the option was already the chosen one, the value matches even when
    // the press missed, and only the closed list shows that the row took it.
    if (dropdown->Value() != index || dropdown->IsOpen()) {
        return "the press on " + what + " did not pick it (another widget took it, or it went away)";
    }
    return {};
}

// Slides by pressing at the point that stands for the value, then reads the slider back. The value
// is laid out linearly from the rectangle's left edge (minimum) to its right edge (maximum), at
// mid height.
std::string ScenarioPlayer::RunSlideCommand(const ScenarioCommand& command) {
    const std::string& name = command.words[0];
    const double value = command.numbers[0];
    engine::Slider* slider = nullptr;
    const engine::RectArea* area = nullptr;
    if (std::string failure = FindActiveWidget(name, "Slider", slider, area); !failure.empty()) {
        return failure;
    }
    const double minimum = slider->Minimum();
    const double maximum = slider->Maximum();
    // Written as a negated "inside" test so that NaN, for which every comparison is false, is
    // refused too.
    if (!(value >= minimum && value <= maximum)) {
        return Number(value) + " is outside the range of '" + name + "', " + Number(minimum) + " to " +
               Number(maximum);
    }
    glm::vec2 centre(0.f);
    if (std::string failure = CentreOnScreen(*area, area->Rect(), "'" + name + "'", centre);
        !failure.empty()) {
        return failure;
    }
    const engine::UiRect rect = area->Rect();
    // For a range of 0 to 10, the value 2.5 gives 0.25; with a rectangle from -100, 200 wide, on
    // an area at x = 400, that is x = 350. A range without width would divide by zero, so it uses
    // the left edge.
    const double along = maximum > minimum ? (value - minimum) / (maximum - minimum) : 0.0;
    glm::vec2 lift = centre;
    lift.x = area->ScreenPosition().x + static_cast<float>(rect.xMin + along * rect.width);
    // The right edge is outside the rectangle: a slide to the maximum goes down just inside it.
    glm::vec2 down = lift;
    // In the same example the maximum lies at x = 500, just outside. The press then goes down at
    // the largest float below 500 and is released at 500 itself, so the drag still ends on the
    // full value.
    if (!area->ContainsScreenPoint(down)) {
        down.x = std::nextafter(down.x, -std::numeric_limits<float>::infinity());
    }
    // Still outside after the smallest possible step to the left: the rectangle has no usable
    // point for this value.
    if (!area->ContainsScreenPoint(down)) {
        return "no point of '" + name + "' stands for " + Number(value);
    }
    // Only the point of the press has to be on the screen. For a slider that ends at the screen's
    // right edge, the release point of the maximum lies just off it.
    if (std::string failure = CheckOnScreen(down, "the point of " + Number(value) + " on '" + name + "'");
        !failure.empty()) {
        return failure;
    }
    if (std::string failure = PressPointer(down, lift); !failure.empty()) {
        return failure;
    }
    // Pixels are floats: the value comes back to within a float's rounding of the range.
    const double tolerance = 1e-4 * std::max(maximum - minimum, 1e-3);
    if (std::abs(static_cast<double>(slider->Value()) - value) > tolerance) {
        return "the slide did not bring '" + name + "' to " + Number(value) + " (it is at " +
               Number(slider->Value()) + "; another widget took the press, or it went away)";
    }
    return {};
}

// Asks for a state, not for a flip, so repeating the command is harmless and takes no frames the
// second time.
std::string ScenarioPlayer::RunToggleCommand(const ScenarioCommand& command) {
    const std::string& name = command.words[0];
    engine::Toggle* toggle = nullptr;
    const engine::RectArea* area = nullptr;
    if (std::string failure = FindActiveWidget(name, "Toggle", toggle, area); !failure.empty()) {
        return failure;
    }
    if (toggle->IsOn() == command.flag) {
        return {};  // already so: a click would undo it
    }
    glm::vec2 centre(0.f);
    if (std::string failure = CentreOnScreen(*area, area->Rect(), "'" + name + "'", centre);
        !failure.empty()) {
        return failure;
    }
    if (std::string failure = PressPointer(centre, centre); !failure.empty()) {
        return failure;
    }
    if (toggle->IsOn() != command.flag) {
        return "the press on '" + name + "' did not turn it " + (command.flag ? "on" : "off") +
               " (another widget took it, or it went away)";
    }
    return {};
}

// A failed command does not stop the script, so one run can report several failures. Two things
// end it early: an `end` command, and a wait cut off by the stop limit.
std::vector<std::string> ScenarioPlayer::Play(const ScenarioScript& script) {
    std::vector<std::string> failures;
    // Held by reference, since the searches below must see the lines that later frames add.
    const auto& lines = _application.World().GetTrace().Lines();
    for (const ScenarioCommand& command : script.commands) {
        switch (command.kind) {
            case ScenarioCommandKind::Wait: {
                // Counts from where the clock really stands, and time moves in whole frames: at 60
                // frames a second a wait of 0.02 s takes two frames, about 0.033 s.
                const double target = _elapsed + command.seconds;
                RunUntil(target);
                // Only the stop limit makes RunUntil fall short. No later command could get any
                // time, so the script ends here and its remaining expectations are not judged.
                if (_elapsed + FrameSlack < target) {
                    failures.push_back(Where(script, command) + "the run was stopped by --seconds first");
                    return failures;
                }
                break;
            }
            case ScenarioCommandKind::Expect:
                // Searches everything traced since the start of the run, without stepping a frame.
                if (!TraceContains(lines, command.text)) {
                    failures.push_back(Where(script, command) + "no trace line contains '" + command.text +
                                       "'");
                }
                break;
            case ScenarioCommandKind::ExpectNot:
                // Judges only the trace so far: a line that appears after this command does not
                // fail it.
                if (auto index = FindTraceLine(lines, command.text)) {
                    failures.push_back(Where(script, command) + "unexpected trace line '" + lines[*index] +
                                       "'");
                }
                break;
            case ScenarioCommandKind::Until:
            case ScenarioCommandKind::Next: {
                const double deadline = _elapsed + command.seconds;
                // `next` waits for something that happens from now on; `until` also takes the past.
                std::size_t searched = command.kind == ScenarioCommandKind::Next ? lines.size() : 0;
                bool found = false;
                while (true) {
                    // Searched before any step, so `until` succeeds without using time when the
                    // line is already there, and the lines of the last frame before the deadline
                    // are still looked at.
                    if (FindTraceLine(lines, command.text, searched)) {
                        found = true;
                        break;
                    }
                    // Everything up to here has been searched, so the next round reads only new
                    // lines. If 40 lines were there and a frame adds 3, the search starts again at
                    // 40.
                    searched = lines.size();
                    // The deadline is tested first, so no frame is stepped once it is reached. A
                    // refused step ends the search too, and the message below then serves for both
                    // cases.
                    if (_elapsed + FrameSlack >= deadline || !StepFrame()) {
                        break;
                    }
                }
                if (!found) {
                    failures.push_back(Where(script, command) + "no trace line contained '" + command.text +
                                       "' within " + std::to_string(command.seconds) + " s");
                }
                break;
            }
            case ScenarioCommandKind::End:
                // The commands after this one are not run, but the failures so far still count.
                return failures;
            case ScenarioCommandKind::AdsFill:
            case ScenarioCommandKind::AdsFailure:
            case ScenarioCommandKind::AdsWatchToEnd:
            case ScenarioCommandKind::AdsComplete:
            case ScenarioCommandKind::AdsClose:
                if (std::string failure = RunAdsCommand(command); !failure.empty()) {
                    failures.push_back(Where(script, command) + failure);
                }
                break;
            case ScenarioCommandKind::Pose:
                TracePose();
                break;
            case ScenarioCommandKind::LoadScene:
                // No frame is stepped here, so a script should wait for the new scene before it
                // presses anything in it.
                _application.Content().LoadSceneAsync(command.text);
                break;
            case ScenarioCommandKind::Focus:
                _application.World().SendApplicationFocus(command.flag);
                break;
            case ScenarioCommandKind::Call:
                if (std::string failure = RunCallCommand(command); !failure.empty()) {
                    failures.push_back(Where(script, command) + failure);
                }
                break;
            // These four can step frames themselves, so their time counts towards the stop limit
            // and moves the start of any wait that follows.
            case ScenarioCommandKind::Press:
            case ScenarioCommandKind::Select:
            case ScenarioCommandKind::Slide:
            case ScenarioCommandKind::Toggle: {
                const std::string failure =
                    command.kind == ScenarioCommandKind::Press    ? RunPressCommand(command)
                    : command.kind == ScenarioCommandKind::Select ? RunSelectCommand(command)
                    : command.kind == ScenarioCommandKind::Slide  ? RunSlideCommand(command)
                                                                  : RunToggleCommand(command);
                if (!failure.empty()) {
                    failures.push_back(Where(script, command) + failure);
                }
                break;
            }
            default:
                RunInputCommand(command);
                break;
        }
    }
    return failures;
}

}  // namespace app

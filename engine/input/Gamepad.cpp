/*
 * Keeps a gamepad's state in slots and describes it as named controls. The constructor lays out
 * the slots; reading, conflict checks and writing then find a button through SlotOf and a stick
 * through its stored first slot. Host events come in through Apply, which clamps the value, writes
 * it and reports whether it counts as use.
 */
#include "engine/input/Gamepad.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>

#include "engine/input/InputText.h"
#include "engine/input/InputTuning.h"

namespace engine {
namespace {

constexpr std::size_t ButtonCount = static_cast<std::size_t>(GamepadButton::DpadRight) + 1;
// Indexed by GamepadButton value, so the order must follow the enumeration. The d-pad comes last,
// in the order up, down, left, right that ControlSource::Dpad reads.
constexpr std::array<std::string_view, ButtonCount> ButtonNames = {
    "buttonSouth", "buttonEast",   "buttonWest",     "buttonNorth",     "leftShoulder", "rightShoulder",
    "leftTrigger", "rightTrigger", "leftStickPress", "rightStickPress", "start",        "select",
    "dpad/up",     "dpad/down",    "dpad/left",      "dpad/right",
};
// FindGamepadStick casts an index back to GamepadStick, so both tables must keep the order of that
// enumeration.
constexpr std::array<std::string_view, 2> StickNames = {"leftStick", "rightStick"};
constexpr std::array<std::string_view, 2> StickShortNames = {"left", "right"};

std::vector<std::string> UsagesOf(GamepadButton button) {
    switch (button) {
        case GamepadButton::South:
            return {"Submit", "PrimaryAction"};
        case GamepadButton::East:
            return {"Cancel", "Back"};
        case GamepadButton::Start:
            return {"Menu"};
        case GamepadButton::Select:
            return {"View"};
        default:
            return {};
    }
}

}  // namespace

std::string_view GamepadButtonName(GamepadButton button) {
    const auto index = static_cast<std::size_t>(button);
    return index < ButtonCount ? ButtonNames[index] : std::string_view("unknown button");
}

std::optional<GamepadButton> FindGamepadButton(std::string_view name) {
    for (std::size_t i = 0; i < ButtonCount; ++i) {
        if (EqualsIgnoringCase(ButtonNames[i], name)) {
            return static_cast<GamepadButton>(i);
        }
    }
    return std::nullopt;
}

std::string_view GamepadStickName(GamepadStick stick) {
    return stick == GamepadStick::Left ? StickNames[0] : StickNames[1];
}

std::optional<GamepadStick> FindGamepadStick(std::string_view name) {
    for (std::size_t i = 0; i < StickNames.size(); ++i) {
        if (EqualsIgnoringCase(StickNames[i], name) || EqualsIgnoringCase(StickShortNames[i], name)) {
            return static_cast<GamepadStick>(i);
        }
    }
    return std::nullopt;
}

Gamepad::Gamepad(int index) : InputDevice("Gamepad", index) {
    _leftStick = AddVector2("leftStick", false, true, {"Primary2DMotion"});
    _rightStick = AddVector2("rightStick", false, true, {"Secondary2DMotion"});
    // The vector and the four buttons share these slots, so one button write changes both: with
    // only up at 1 the vector reads (0, 1).
    _dpad = AddSlots(4);
    AddControl("dpad", ControlKind::Vector2, ControlSource::Dpad, _dpad);
    for (std::uint16_t i = 0; i < 4; ++i) {
        const auto button = static_cast<GamepadButton>(static_cast<std::size_t>(GamepadButton::DpadUp) + i);
        AddControl(std::string(GamepadButtonName(button)), ControlKind::Button, ControlSource::Scalar,
                   static_cast<std::uint16_t>(_dpad + i));
    }
    // DpadUp's value doubles as the number of buttons before it, so these slots hold all but the
    // d-pad, each at its enumeration value.
    _buttons = AddSlots(static_cast<std::uint16_t>(GamepadButton::DpadUp));
    for (std::uint16_t i = 0; i < static_cast<std::uint16_t>(GamepadButton::DpadUp); ++i) {
        const auto button = static_cast<GamepadButton>(i);
        // Triggers are exposed as axes, yet they live among the button slots and are written by
        // WriteButton like the rest.
        const bool trigger = button == GamepadButton::LeftTrigger || button == GamepadButton::RightTrigger;
        AddControl(std::string(GamepadButtonName(button)), trigger ? ControlKind::Axis : ControlKind::Button,
                   ControlSource::Scalar, static_cast<std::uint16_t>(_buttons + i), false, UsagesOf(button));
    }
}

glm::vec2 Gamepad::Stick(GamepadStick stick) const {
    const std::uint16_t slot = stick == GamepadStick::Left ? _leftStick : _rightStick;
    return {Slot(slot), Slot(slot + 1)};
}

std::uint16_t Gamepad::SlotOf(GamepadButton button) const {
    const auto index = static_cast<std::uint16_t>(button);
    const auto firstDpad = static_cast<std::uint16_t>(GamepadButton::DpadUp);
    // DpadLeft, for example, is two past DpadUp and so lands on _dpad + 2.
    return index >= firstDpad ? static_cast<std::uint16_t>(_dpad + index - firstDpad)
                              : static_cast<std::uint16_t>(_buttons + index);
}

bool Gamepad::WouldConflict(const HostInputEvent& event, const InputPass& pass) const {
    if (event.kind != HostInputEventKind::GamepadButtonValue) {
        return false;
    }
    // Asks about the slot that Apply would write for the same event; stick events never get this
    // far.
    return ButtonWouldFlipAgain(SlotOf(static_cast<GamepadButton>(event.code)), event.scalar, pass);
}

bool Gamepad::Apply(const HostInputEvent& event, const InputPass& pass, DebugLog& /*log*/) {
    if (event.kind == HostInputEventKind::GamepadStick) {
        const std::uint16_t slot =
            static_cast<GamepadStick>(event.code) == GamepadStick::Left ? _leftStick : _rightStick;
        // Each axis is clamped by itself: (1.5, -0.2) becomes (1, -0.2). The value is stored even
        // inside the dead zone, which only affects the result.
        const glm::vec2 value = glm::clamp(event.vector, glm::vec2(-1.f), glm::vec2(1.f));
        WriteSlot(slot, value.x, pass);
        WriteSlot(slot + 1, value.y, pass);
        // A resting stick drifts a little: only a deflection past the dead zone counts as use.
        return glm::length(value) >= pass.tuning->DeadZoneLow;
    }
    if (event.kind == HostInputEventKind::GamepadButtonValue) {
        const std::uint16_t slot = SlotOf(static_cast<GamepadButton>(event.code));
        const float value = std::clamp(event.scalar, 0.f, 1.f);
        // Taken before the write, while the slot still shows the old state: only a button going
        // from up to at least the threshold counts, not one held or let go.
        const bool actuated = !ButtonIsDown(slot) && value >= pass.tuning->PressThreshold;
        WriteButton(slot, value, pass);
        return actuated;
    }
    return false;
}

}  // namespace engine

#pragma once

#include <optional>
#include <string_view>

#include "engine/input/InputDevice.h"

namespace engine {

enum class GamepadStick : unsigned char { Left, Right };

enum class GamepadButton : unsigned char {
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    LeftTrigger,
    RightTrigger,
    LeftStickPress,
    RightStickPress,
    Start,
    Select,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};

/// The button's control path ("buttonSouth", "leftTrigger", "dpad/up"). Static text.
[[nodiscard]] std::string_view GamepadButtonName(GamepadButton button);
/// The button a control path names, ignoring case; none when unknown.
[[nodiscard]] std::optional<GamepadButton> FindGamepadButton(std::string_view name);
/// "leftStick" or "rightStick".
[[nodiscard]] std::string_view GamepadStickName(GamepadStick stick);
/// The stick a name stands for ("left" or "leftStick", ignoring case); none when unknown.
[[nodiscard]] std::optional<GamepadStick> FindGamepadStick(std::string_view name);

/// The gamepad: "leftStick" and "rightStick" (each with "x", "y", "up", "down", "left", "right"),
/// "dpad" (a vector from "dpad/up", "dpad/down", "dpad/left", "dpad/right"), the face buttons
/// "buttonSouth" (usages Submit, PrimaryAction), "buttonEast" (Cancel, Back), "buttonWest",
/// "buttonNorth", "leftShoulder", "rightShoulder", the analog "leftTrigger" and "rightTrigger",
/// "leftStickPress", "rightStickPress", "start" (Menu) and "select" (View).
class Gamepad final : public InputDevice {
public:
    explicit Gamepad(int index);

    [[nodiscard]] glm::vec2 Stick(GamepadStick stick) const;
    /// Actuation 0..1 (triggers are analog; other buttons 0 or 1).
    [[nodiscard]] float ButtonValue(GamepadButton button) const { return Slot(SlotOf(button)); }
    [[nodiscard]] bool IsHeld(GamepadButton button) const { return ButtonIsDown(SlotOf(button)); }
    [[nodiscard]] bool WentDown(GamepadButton button) const { return ButtonWentDown(SlotOf(button)); }
    [[nodiscard]] bool WentUp(GamepadButton button) const { return ButtonWentUp(SlotOf(button)); }

private:
    [[nodiscard]] std::uint16_t SlotOf(GamepadButton button) const;

    bool WouldConflict(const HostInputEvent& event, const InputPass& pass) const override;
    bool Apply(const HostInputEvent& event, const InputPass& pass, DebugLog& log) override;

    std::uint16_t _leftStick = 0;
    std::uint16_t _rightStick = 0;
    std::uint16_t _dpad = 0;     // up, down, left, right
    std::uint16_t _buttons = 0;  // South .. Select, in enum order
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputDevice;

/// What a control's value is: a button (0..1, pressed at the press point), an axis (one float) or
/// a two-dimensional vector.
enum class ControlKind : std::uint8_t { Button, Axis, Vector2 };

/// How a control's value comes out of its device's state slots.
enum class ControlSource : std::uint8_t {
    Scalar,     // slot `offset`
    Vector,     // slots `offset`, `offset + 1`
    X,          // x of the vector at `offset`
    Y,          // y of the vector at `offset`
    PositiveX,  // max(x, 0): a stick's "right"
    NegativeX,  // max(-x, 0): "left"
    PositiveY,  // max(y, 0): "up"
    NegativeY,  // max(-y, 0): "down"
    Dpad,       // (right - left, up - down) from four button slots: up, down, left, right
};

/// One addressable control of a device ("leftStick", "leftStick/up", "touch0/delta"). Made by
/// the device's layout when the device is built; lives as long as the device.
struct DeviceControl {
    std::string path;  // relative to the device, components joined by '/'
    ControlKind kind = ControlKind::Button;
    ControlSource source = ControlSource::Scalar;
    std::uint16_t offset = 0;  // first state slot read
    std::uint16_t width = 1;   // number of slots read, from `offset`
    bool isDelta = false;      // accumulates during an update and rests at 0 at the next one
    std::vector<std::string> usages;
    const InputDevice* device = nullptr;
    /// For a finger's position: the slot that holds 1 while the finger is in contact, from the
    /// touch's start to the update after it lifts; NoContact for controls that are always in use.
    std::uint16_t contactSlot = NoContact;

    static constexpr std::uint16_t NoContact = 0xFFFF;

    /// True when the control has `usage` ("Submit"), ignoring case.
    [[nodiscard]] bool HasUsage(std::string_view usage) const;
    /// "<Gamepad>/leftStick", for messages.
    [[nodiscard]] std::string Describe() const;
};

/// "Button", "Axis" or "Vector2". Static text.
[[nodiscard]] std::string_view ControlKindName(ControlKind kind);

}  // namespace engine

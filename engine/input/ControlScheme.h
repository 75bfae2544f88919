#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class InputDevice;

/// A named device combination of a control map: the binding group its bindings carry and the
/// devices it asks for. A requirement marked "or" is met together with the one before it when
/// either is present.
struct ControlScheme {
    struct DeviceRequirement {
        std::string layout;  // from "<Keyboard>"
        bool isOptional = false;
        bool isOr = false;
    };

    std::string name;
    std::string bindingGroup;
    std::vector<DeviceRequirement> devices;

    /// True when some requirement (optional ones included) names the device's layout or a base of it.
    [[nodiscard]] bool Supports(const InputDevice& device) const;
    /// True when every required device (or one of each "or" pair) is among `available`.
    [[nodiscard]] bool IsSatisfiedBy(std::span<InputDevice* const> available) const;
    /// The device-mask bits of the devices of `available` that the scheme supports.
    [[nodiscard]] std::uint32_t DeviceBits(std::span<InputDevice* const> available) const;
};

}  // namespace engine

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputDevice;
struct DeviceControl;

/// A parsed control path: "<Keyboard>/w", "<Gamepad>/leftStick/up", "<Touchscreen>/touch*/press",
/// "*/{Submit}". The first component names the device: a layout in angle brackets (the device's
/// own or a base layout) or '*' for any device. Each later component is a control name, where '*'
/// matches any run of characters, or, as the last and only control component, a usage in braces
/// that matches every control with that usage. Names compare without regard to case.
class ControlPath {
public:
    /// Parses `text`; throws std::invalid_argument saying what is wrong with it.
    [[nodiscard]] static ControlPath Parse(std::string_view text);

    /// The layout named in angle brackets; empty for '*'.
    [[nodiscard]] const std::string& Layout() const { return _layout; }
    /// True when the path can match several controls or none without being wrong ('*', a usage).
    [[nodiscard]] bool IsPattern() const { return _isPattern; }
    [[nodiscard]] bool MatchesDevice(const InputDevice& device) const;
    /// True when the control's path matches (the device is not checked).
    [[nodiscard]] bool MatchesControl(const DeviceControl& control) const;

private:
    struct Component {
        std::string text;
        bool isUsage = false;
    };

    std::string _layout;
    std::vector<Component> _components;
    bool _isPattern = false;
};

}  // namespace engine

#pragma once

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
///
/// A path refers to the text it was parsed from, which must outlive it; parsing allocates only
/// for patterns.
class ControlPath {
public:
    /// Parses `text`; throws std::invalid_argument saying what is wrong with it.
    [[nodiscard]] static ControlPath Parse(std::string_view text);

    /// The layout named in angle brackets; empty for '*'.
    [[nodiscard]] std::string_view Layout() const { return _layout; }
    /// True when the path can match several controls or none without being wrong ('*', a usage).
    [[nodiscard]] bool IsPattern() const { return _isPattern; }
    /// True for a usage ("*/{Submit}"): only controls with usages can match.
    [[nodiscard]] bool IsUsage() const { return _components.size() == 1 && _components[0].isUsage; }
    /// Everything after the device ("leftStick/up"): for a path that is no pattern, the path of
    /// the one control it names (see InputDevice::FindControl).
    [[nodiscard]] std::string_view ControlPart() const { return _controlPart; }
    [[nodiscard]] bool MatchesDevice(const InputDevice& device) const;
    /// True when the control's path matches (the device is not checked).
    [[nodiscard]] bool MatchesControl(const DeviceControl& control) const;

private:
    struct Component {
        std::string_view text;
        bool isUsage = false;
    };

    std::string_view _layout;
    std::string_view _controlPart;
    std::vector<Component> _components;  // patterns only
    std::string_view _prefix;            // patterns: what every match starts with (before a '*')
    bool _isPattern = false;
};

}  // namespace engine

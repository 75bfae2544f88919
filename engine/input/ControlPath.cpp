#include "engine/input/ControlPath.h"

#include <stdexcept>

#include "engine/input/DeviceControl.h"
#include "engine/input/DeviceLayouts.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputText.h"

namespace engine {

ControlPath ControlPath::Parse(std::string_view text) {
    const std::string quoted = "control path '" + std::string(text) + "'";
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t slash = text.find('/', start);
        parts.push_back(
            text.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    if (parts.size() < 2) {
        throw std::invalid_argument(quoted +
                                    " needs a device and a control, as in '<Keyboard>/w' or '*/{Submit}'");
    }
    ControlPath path;
    const std::string_view device = parts[0];
    if (device == "*") {
        path._isPattern = true;
    } else if (device.size() > 2 && device.front() == '<' && device.back() == '>') {
        path._layout = std::string(device.substr(1, device.size() - 2));
        if (!IsKnownLayout(path._layout)) {
            throw std::invalid_argument(quoted + " names the unknown device layout '" + path._layout +
                                        "'; known layouts: " + JoinNames(KnownLayoutNames()));
        }
    } else {
        throw std::invalid_argument(quoted +
                                    " must start with a layout in angle brackets ('<Gamepad>') or '*'");
    }
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string_view part = parts[i];
        if (part.empty()) {
            throw std::invalid_argument(quoted + " has an empty component");
        }
        if (part.front() == '{') {
            if (part.size() < 3 || part.back() != '}') {
                throw std::invalid_argument(quoted + ": a usage is a name in braces, as in '{Submit}'");
            }
            if (parts.size() != 2) {
                throw std::invalid_argument(quoted +
                                            ": a usage must be the only control component, as in '*/{Back}'");
            }
            path._components.push_back(Component{std::string(part.substr(1, part.size() - 2)), true});
            path._isPattern = true;
        } else {
            path._isPattern = path._isPattern || part.find('*') != std::string_view::npos;
            path._components.push_back(Component{std::string(part), false});
        }
    }
    return path;
}

bool ControlPath::MatchesDevice(const InputDevice& device) const {
    return _layout.empty() || device.IsLayout(_layout);
}

bool ControlPath::MatchesControl(const DeviceControl& control) const {
    if (_components.size() == 1 && _components[0].isUsage) {
        return control.HasUsage(_components[0].text);
    }
    std::string_view rest = control.path;
    for (std::size_t i = 0; i < _components.size(); ++i) {
        const std::size_t slash = rest.find('/');
        const std::string_view name = rest.substr(0, slash);
        if (!MatchesGlobIgnoringCase(_components[i].text, name)) {
            return false;
        }
        const bool last = i + 1 == _components.size();
        if (last) {
            return slash == std::string_view::npos;
        }
        if (slash == std::string_view::npos) {
            return false;
        }
        rest = rest.substr(slash + 1);
    }
    return false;
}

}  // namespace engine

/*
 * Splits a control path into a device part and a control part, then matches devices and controls
 * against them. Parsing settles whether the path is a literal, a usage or a pattern compared
 * component by component, and matching takes a different route for each. Only views of the parsed
 * text are stored, so matching reads that text again.
 */
#include "engine/input/ControlPath.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/input/DeviceControl.h"
#include "engine/input/DeviceLayouts.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputText.h"

namespace engine {
namespace {

[[noreturn]] void Refuse(std::string_view text, const std::string& why) {
    throw std::invalid_argument("control path '" + std::string(text) + "'" + why);
}

}  // namespace

ControlPath ControlPath::Parse(std::string_view text) {
    const std::size_t firstSlash = text.find('/');
    if (firstSlash == std::string_view::npos) {
        Refuse(text, " needs a device and a control, as in '<Keyboard>/w' or '*/{Submit}'");
    }
    ControlPath path;
    const std::string_view device = text.substr(0, firstSlash);
    if (device == "*") {
        path._isPattern = true;
    } else if (device.size() > 2 && device.front() == '<' && device.back() == '>') {
        path._layout = device.substr(1, device.size() - 2);
        if (!IsKnownLayout(path._layout)) {
            Refuse(text, " names the unknown device layout '" + std::string(path._layout) +
                             "'; known layouts: " + JoinNames(KnownLayoutNames()));
        }
    } else {
        Refuse(text, " must start with a layout in angle brackets ('<Gamepad>') or '*'");
    }
    path._controlPart = text.substr(firstSlash + 1);
    const std::string_view controls = path._controlPart;
    // This first pass checks every component and finds out whether the path is a pattern, which
    // may show only in the last one. A plain path therefore gets through without filling
    // _components.
    for (std::size_t start = 0;;) {
        const std::size_t slash = controls.find('/', start);
        const std::string_view part =
            controls.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (part.empty()) {
            Refuse(text, " has an empty component");
        }
        if (part.front() == '{') {
            if (part.size() < 3 || part.back() != '}') {
                Refuse(text, ": a usage is a name in braces, as in '{Submit}'");
            }
            if (start != 0 || slash != std::string_view::npos) {
                Refuse(text, ": a usage must be the only control component, as in '*/{Back}'");
            }
            path._isPattern = true;
        } else if (part.find('*') != std::string_view::npos) {
            path._isPattern = true;
        }
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    if (path._isPattern) {
        // The components are known to be well formed by now, so front() is valid and the braces
        // can be cut off unchecked: '{Submit}' becomes 'Submit' with isUsage set.
        for (std::size_t start = 0;;) {
            const std::size_t slash = controls.find('/', start);
            const std::string_view part =
                controls.substr(start, slash == std::string_view::npos ? slash : slash - start);
            path._components.push_back(part.front() == '{' ? Component{part.substr(1, part.size() - 2), true}
                                                           : Component{part, false});
            if (slash == std::string_view::npos) {
                break;
            }
            start = slash + 1;
        }
        if (!path.IsUsage()) {
            path._prefix = controls.substr(0, controls.find('*'));
        }
    }
    return path;
}

bool ControlPath::MatchesDevice(const InputDevice& device) const {
    return _layout.empty() || device.IsLayout(_layout);
}

bool ControlPath::MatchesControl(const DeviceControl& control) const {
    // _components is empty for a plain path, so it has to be compared here, as one whole string.
    if (!_isPattern) {
        return EqualsIgnoringCase(control.path, _controlPart);
    }
    if (IsUsage()) {
        return control.HasUsage(_components[0].text);
    }
    // Cheap refusals first: the literal start, then the number of components.
    if (control.path.size() < _prefix.size() ||
        !EqualsIgnoringCase(std::string_view(control.path).substr(0, _prefix.size()), _prefix) ||
        static_cast<std::size_t>(std::count(control.path.begin(), control.path.end(), '/')) + 1 !=
            _components.size()) {
        return false;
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

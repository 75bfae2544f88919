/*
 * Answers questions about a single control from its own fields: usage lookup for path matching,
 * and names for messages.
 */
#include "engine/input/DeviceControl.h"

#include "engine/input/InputDevice.h"
#include "engine/input/InputText.h"

namespace engine {

bool DeviceControl::HasUsage(std::string_view usage) const {
    for (const std::string& own : usages) {
        if (EqualsIgnoringCase(own, usage)) {
            return true;
        }
    }
    return false;
}

std::string DeviceControl::Describe() const {
    // A control without a device still gets a name, with a question mark as its layout.
    return "<" + (device != nullptr ? device->Layout() : std::string("?")) + ">/" + path;
}

std::string_view ControlKindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Button:
            return "Button";
        case ControlKind::Axis:
            return "Axis";
        case ControlKind::Vector2:
            return "Vector2";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "unknown";
}

}  // namespace engine

/*
 * Builds one button per Key and folds key events into them. Buttons are added in enum order, so
 * the event methods use the event's code directly as the slot.
 */
#include "engine/input/Keyboard.h"

namespace engine {

Keyboard::Keyboard(int index) : InputDevice("Keyboard", index) {
    for (std::size_t i = 0; i < KeyCount; ++i) {
        const auto key = static_cast<Key>(i);
        std::vector<std::string> usages;
        if (key == Key::Enter) {
            usages = {"Submit"};
        } else if (key == Key::Escape) {
            usages = {"Cancel", "Back"};
        }
        AddButton(std::string(KeyName(key)), std::move(usages));  // slot == key index
    }
}

bool Keyboard::WouldConflict(const HostInputEvent& event, const InputPass& pass) const {
    const float value = event.kind == HostInputEventKind::KeyDown ? 1.f : 0.f;
    return ButtonWouldFlipAgain(static_cast<std::uint16_t>(event.code), value, pass);
}

bool Keyboard::Apply(const HostInputEvent& event, const InputPass& pass, DebugLog& /*log*/) {
    // Key codes come from the Key enum, checked when the event was queued.
    const auto slot = static_cast<std::uint16_t>(event.code);
    const bool press = event.kind == HostInputEventKind::KeyDown;
    // Read before the write below: a repeated press of a held key is not an actuation, and neither
    // is a release.
    const bool actuated = press && !ButtonIsDown(slot);
    WriteButton(slot, press ? 1.f : 0.f, pass);
    return actuated;
}

}  // namespace engine

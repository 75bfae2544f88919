#pragma once

#include "engine/input/InputDevice.h"
#include "engine/input/Key.h"

namespace engine {

/// The keyboard: one button per Key, named as KeyName spells it. Usages: "enter" is Submit,
/// "escape" is Cancel and Back.
class Keyboard final : public InputDevice {
public:
    explicit Keyboard(int index);

    /// The key is held.
    [[nodiscard]] bool IsHeld(Key key) const { return ButtonIsDown(SlotOf(key)); }
    /// The key went down during the last input update (also when it came up again in it).
    [[nodiscard]] bool WentDown(Key key) const { return ButtonWentDown(SlotOf(key)); }
    /// The key came up during the last input update.
    [[nodiscard]] bool WentUp(Key key) const { return ButtonWentUp(SlotOf(key)); }

private:
    static std::uint16_t SlotOf(Key key) { return static_cast<std::uint16_t>(key); }

    bool WouldConflict(const HostInputEvent& event, const InputPass& pass) const override;
    bool Apply(const HostInputEvent& event, const InputPass& pass, DebugLog& log) override;
};

}  // namespace engine

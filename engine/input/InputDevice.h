#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/input/DeviceControl.h"
#include "engine/input/HostInputEvent.h"
#include "engine/input/InputPass.h"
#include "engine/input/InputText.h"

namespace engine {

class DebugLog;

/// Base of the input devices the input system owns (keyboard, mouse, gamepad, touch screen).
/// A device is a layout (a name with base layouts: a mouse is also a "Pointer"), a fixed list of
/// controls made when it is built, and a block of float state slots the controls read. The host
/// never writes a device directly: it queues events on the input system, which folds them in
/// at the input phase. Reads allocate nothing.
class InputDevice {
public:
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;
    virtual ~InputDevice() = default;

    /// The device's own layout name ("Mouse").
    [[nodiscard]] const std::string& Layout() const { return _layout; }
    /// True for its own layout or one it derives from ("Pointer" for a mouse), ignoring case.
    [[nodiscard]] bool IsLayout(std::string_view layout) const;
    /// Position in InputSystem::Devices(); also the device's bit in device masks.
    [[nodiscard]] int Index() const { return _index; }

    /// Every control, in layout order. Valid as long as the device.
    [[nodiscard]] std::span<const DeviceControl> Controls() const { return _controls; }
    /// The control at `path` ("leftStick/up"), ignoring case, or nullptr. A hashed lookup.
    [[nodiscard]] const DeviceControl* FindControl(std::string_view path) const;
    /// The controls that have usages, in layout order. Valid as long as the device.
    [[nodiscard]] std::span<const DeviceControl* const> ControlsWithUsages() const;
    /// False for a finger's position while no finger is in contact (see DeviceControl::contactSlot);
    /// true for every other control.
    [[nodiscard]] bool InContact(const DeviceControl& control) const {
        return control.contactSlot == DeviceControl::NoContact || _state[control.contactSlot] != 0.f;
    }
    /// The control's current value; buttons and axes in x, y 0. The control must be this
    /// device's.
    [[nodiscard]] glm::vec2 ReadValue(const DeviceControl& control) const;
    /// True when an event of pass `pass` wrote one of the control's slots (even with its old value).
    [[nodiscard]] bool WasWrittenInPass(const DeviceControl& control, std::uint64_t pass) const;

protected:
    InputDevice(std::string layout, int index);

    // Layout building, for the constructors of derived devices. ----------------------------------
    /// Reserves `count` state slots (initially 0); returns the first.
    std::uint16_t AddSlots(std::uint16_t count);
    void AddControl(std::string path, ControlKind kind, ControlSource source, std::uint16_t offset,
                    bool isDelta = false, std::vector<std::string> usages = {});
    /// A button on a new slot; returns the slot.
    std::uint16_t AddButton(std::string path, std::vector<std::string> usages = {});
    /// An axis on a new slot; returns the slot.
    std::uint16_t AddAxis(std::string path, std::vector<std::string> usages = {});
    /// A vector on two new slots with its "x" and "y" axes, and for a stick its "up", "down",
    /// "left" and "right" halves; returns the first slot.
    std::uint16_t AddVector2(const std::string& path, bool isDelta, bool isStick,
                             std::vector<std::string> usages = {});
    /// The same controls as AddVector2 over slots that already exist (an alias).
    void AddVector2At(const std::string& path, std::uint16_t offset, bool isDelta, bool isStick,
                      std::vector<std::string> usages = {});
    /// Gives every control added since the first `firstControl` the contact slot `slot`.
    void SetContactSlot(std::size_t firstControl, std::uint16_t slot);
    [[nodiscard]] std::size_t ControlCount() const { return _controls.size(); }

    // State, for derived devices while they fold events. ----------------------------------------
    /// a + b of finite values, held at the largest finite float where the sum overflows, so that
    /// movements summed over an update stay finite however large they are.
    [[nodiscard]] static float FiniteSum(float a, float b);
    [[nodiscard]] static glm::vec2 FiniteSum(glm::vec2 a, glm::vec2 b) {
        return {FiniteSum(a.x, b.x), FiniteSum(a.y, b.y)};
    }
    [[nodiscard]] float Slot(std::uint16_t offset) const { return _state[offset]; }
    /// Writes a slot and marks it written in this pass.
    void WriteSlot(std::uint16_t offset, float value, const InputPass& pass);
    /// Writes a slot without marking it (per-update resets of deltas).
    void ResetSlot(std::uint16_t offset, float value) { _state[offset] = value; }
    /// Writes a button's actuation; crossing the press point records a press or release edge in
    /// this update and marks the button changed in this pass.
    void WriteButton(std::uint16_t offset, float value, const InputPass& pass);
    /// True when writing `value` would flip the button although it already flipped in this pass:
    /// the event then waits for the next pass, so no press or release is lost.
    [[nodiscard]] bool ButtonWouldFlipAgain(std::uint16_t offset, float value, const InputPass& pass) const;
    [[nodiscard]] bool ButtonIsDown(std::uint16_t offset) const { return _down[offset] != 0; }
    /// Edges of the current update (the last input phase).
    [[nodiscard]] bool ButtonWentDown(std::uint16_t offset) const { return _downUpdate[offset] == _update; }
    [[nodiscard]] bool ButtonWentUp(std::uint16_t offset) const { return _upUpdate[offset] == _update; }

private:
    friend class InputSystem;

    /// Start of an input update: deltas rest, ended touches free their slots.
    virtual void BeginUpdate(const InputPass& /*pass*/) {}
    /// True when the event must wait for a new pass (see ButtonWouldFlipAgain).
    virtual bool WouldConflict(const HostInputEvent& /*event*/, const InputPass& /*pass*/) const {
        return false;
    }
    /// Folds one event of this device in; true when it actuated the device (a press, a movement),
    /// which may switch control schemes. Bad events are logged and ignored.
    virtual bool Apply(const HostInputEvent& event, const InputPass& pass, DebugLog& log) = 0;

    /// Builds the lookups by path and usage when controls were added since the last time.
    void IndexControls() const;

    void StartUpdate(const InputPass& pass) {
        _update = pass.update;
        BeginUpdate(pass);
    }

    std::string _layout;
    std::vector<std::string_view> _layoutChain;  // its layout and the bases, for IsLayout
    int _index;
    std::vector<DeviceControl> _controls;
    // Control index by path, made at the first lookup once the layout is complete (the paths do
    // not move after that).
    mutable std::unordered_map<std::string_view, std::uint16_t, IgnoringCaseHash, IgnoringCaseEqual> _byPath;
    mutable std::vector<const DeviceControl*> _withUsages;
    mutable std::size_t _indexedControls = 0;
    std::vector<float> _state;
    std::vector<std::uint64_t> _writtenPass;
    std::vector<std::uint64_t> _changedPass;
    std::vector<std::uint64_t> _downUpdate;
    std::vector<std::uint64_t> _upUpdate;
    std::vector<std::uint8_t> _down;
    std::uint64_t _update = 0;
};

}  // namespace engine

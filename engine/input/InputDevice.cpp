/*
 * Holds a device's state as parallel arrays indexed by slot, and its controls as views that name a
 * first slot and a way to read it. Derived devices reserve slots and add controls over them;
 * several controls may share the same slots. While events are folded, writes are stamped with the
 * pass number and button edges with the update number, so a later query only compares numbers and
 * no flags need clearing.
 */
#include "engine/input/InputDevice.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/DeviceLayouts.h"
#include "engine/input/InputText.h"
#include "engine/input/InputTuning.h"

namespace engine {

// The chain is computed from the member, not from the parameter, which has been moved from by
// then; this needs _layout to stay declared before _layoutChain.
InputDevice::InputDevice(std::string layout, int index)
    : _layout(std::move(layout)), _layoutChain(LayoutChain(_layout)), _index(index) {}

bool InputDevice::IsLayout(std::string_view layout) const {
    for (const std::string_view name : _layoutChain) {
        if (EqualsIgnoringCase(name, layout)) {
            return true;
        }
    }
    return false;
}

void InputDevice::IndexControls() const {
    // Controls are added but not removed, so an equal count means the lookups are current. After
    // growth they are rebuilt from scratch, because the old path views and control pointers may
    // refer to storage the vector has left.
    if (_indexedControls == _controls.size()) {
        return;
    }
    _byPath.clear();
    _withUsages.clear();
    for (std::size_t i = 0; i < _controls.size(); ++i) {
        _byPath.emplace(_controls[i].path, static_cast<std::uint16_t>(i));  // the first of a path wins
        if (!_controls[i].usages.empty()) {
            _withUsages.push_back(&_controls[i]);
        }
    }
    _indexedControls = _controls.size();
}

const DeviceControl* InputDevice::FindControl(std::string_view path) const {
    IndexControls();
    const auto found = _byPath.find(path);
    return found == _byPath.end() ? nullptr : &_controls[found->second];
}

std::span<const DeviceControl* const> InputDevice::ControlsWithUsages() const {
    IndexControls();
    return _withUsages;
}

glm::vec2 InputDevice::ReadValue(const DeviceControl& control) const {
    const float* s = _state.data() + control.offset;
    switch (control.source) {
        case ControlSource::Scalar:
        case ControlSource::X:
            return {s[0], 0.f};
        case ControlSource::Vector:
            return {s[0], s[1]};
        case ControlSource::Y:
            return {s[1], 0.f};
        case ControlSource::PositiveX:
            // Half axes give the deflection to one side as a positive number: with x at -0.4,
            // PositiveX reads 0 and NegativeX reads 0.4.
            return {std::max(s[0], 0.f), 0.f};
        case ControlSource::NegativeX:
            return {std::max(-s[0], 0.f), 0.f};
        case ControlSource::PositiveY:
            return {std::max(s[1], 0.f), 0.f};
        case ControlSource::NegativeY:
            return {std::max(-s[1], 0.f), 0.f};
        case ControlSource::Dpad:
            // The slots are read as up, down, left, right, so opposite directions cancel: right
            // and up at 1 give (1, 1), left and right together give x = 0.
            return {s[3] - s[2], s[0] - s[1]};
    }
    return {0.f, 0.f};
}

bool InputDevice::WasWrittenInPass(const DeviceControl& control, std::uint64_t pass) const {
    // An x or y control spans both slots of its vector, so a write to y alone also counts as a
    // write to "x".
    for (std::uint16_t i = 0; i < control.width; ++i) {
        if (_writtenPass[control.offset + i] == pass) {
            return true;
        }
    }
    return false;
}

std::uint16_t InputDevice::AddSlots(std::uint16_t count) {
    const auto first = static_cast<std::uint16_t>(_state.size());
    const std::size_t size = _state.size() + count;
    _state.resize(size, 0.f);
    _writtenPass.resize(size, 0);
    _changedPass.resize(size, 0);
    _downUpdate.resize(size, 0);
    _upUpdate.resize(size, 0);
    _down.resize(size, 0);
    return first;
}

void InputDevice::AddControl(std::string path, ControlKind kind, ControlSource source, std::uint16_t offset,
                             bool isDelta, std::vector<std::string> usages) {
    std::uint16_t width = 1;
    if (source == ControlSource::Dpad) {
        width = 4;
    } else if (source != ControlSource::Scalar) {
        width = 2;
    }
    _controls.push_back(
        DeviceControl{std::move(path), kind, source, offset, width, isDelta, std::move(usages), this});
}

std::uint16_t InputDevice::AddButton(std::string path, std::vector<std::string> usages) {
    const std::uint16_t slot = AddSlots(1);
    AddControl(std::move(path), ControlKind::Button, ControlSource::Scalar, slot, false, std::move(usages));
    return slot;
}

std::uint16_t InputDevice::AddAxis(std::string path, std::vector<std::string> usages) {
    const std::uint16_t slot = AddSlots(1);
    AddControl(std::move(path), ControlKind::Axis, ControlSource::Scalar, slot, false, std::move(usages));
    return slot;
}

std::uint16_t InputDevice::AddVector2(const std::string& path, bool isDelta, bool isStick,
                                      std::vector<std::string> usages) {
    const std::uint16_t slot = AddSlots(2);
    AddVector2At(path, slot, isDelta, isStick, std::move(usages));
    return slot;
}

void InputDevice::AddVector2At(const std::string& path, std::uint16_t offset, bool isDelta, bool isStick,
                               std::vector<std::string> usages) {
    AddControl(path, ControlKind::Vector2, ControlSource::Vector, offset, isDelta, std::move(usages));
    // With offset 4 the vector reads slots 4 and 5, "/x" slot 4 and "/y" slot 5. Usages go to the
    // vector alone, so a search by usage finds it and not its axes.
    AddControl(path + "/x", ControlKind::Axis, ControlSource::X, offset, isDelta);
    AddControl(path + "/y", ControlKind::Axis, ControlSource::Y, offset, isDelta);
    if (isStick) {
        AddControl(path + "/up", ControlKind::Axis, ControlSource::PositiveY, offset, isDelta);
        AddControl(path + "/down", ControlKind::Axis, ControlSource::NegativeY, offset, isDelta);
        AddControl(path + "/left", ControlKind::Axis, ControlSource::NegativeX, offset, isDelta);
        AddControl(path + "/right", ControlKind::Axis, ControlSource::PositiveX, offset, isDelta);
    }
}

float InputDevice::FiniteSum(float a, float b) {
    const float sum = a + b;
    if (std::isfinite(sum)) {
        return sum;
    }
    // Two finite floats can overflow to an infinity but never to NaN, so the sign is enough to
    // choose the limit: 3e38 + 3e38 gives the largest float.
    return sum > 0.f ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
}

void InputDevice::SetContactSlot(std::size_t firstControl, std::uint16_t slot) {
    for (std::size_t i = firstControl; i < _controls.size(); ++i) {
        _controls[i].contactSlot = slot;
    }
}

void InputDevice::WriteSlot(std::uint16_t offset, float value, const InputPass& pass) {
    _state[offset] = value;
    _writtenPass[offset] = pass.pass;
}

void InputDevice::WriteButton(std::uint16_t offset, float value, const InputPass& pass) {
    WriteSlot(offset, value, pass);
    const bool down = value >= pass.tuning->PressThreshold;
    // The value is stored either way, but only a crossing counts as an edge. With a threshold of
    // 0.5, going from 0.2 to 0.5 is a press, while 0.5 to 0.9 records nothing further.
    if (down == ButtonIsDown(offset)) {
        return;
    }
    _down[offset] = down ? 1 : 0;
    _changedPass[offset] = pass.pass;
    (down ? _downUpdate : _upUpdate)[offset] = pass.update;
}

// Must be asked before the write, since WriteButton changes both things tested here. A button
// pressed in pass 7 answers true for its release in pass 7 and false in pass 8; a change that
// stays on the same side of the threshold never has to wait.
bool InputDevice::ButtonWouldFlipAgain(std::uint16_t offset, float value, const InputPass& pass) const {
    const bool down = value >= pass.tuning->PressThreshold;
    return down != ButtonIsDown(offset) && _changedPass[offset] == pass.pass;
}

}  // namespace engine

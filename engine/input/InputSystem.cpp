/*
 * Turns host calls into queued events and, at each input phase, folds them into the four devices
 * and lets the actions of the registered control-map instances react. A phase is split into
 * passes: events are applied until one would conflict with the current pass, then actions are
 * evaluated and notified before folding goes on. Handlers may queue events and create or destroy
 * instances meanwhile, which is why the queues are swapped and the instances walked by index.
 * Control-map texts and resolved control paths are kept here too.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/input/ControlMap.h"
#include "engine/input/ControlMapError.h"
#include "engine/input/ControlPath.h"
#include "engine/time/GameTime.h"
#include "engine/trace/DebugLog.h"

namespace engine {

// The number given to each device must equal its place in _devices, because it also indexes
// _actuatedPass. The list is filled from the owning pointers, so those have to be initialised
// first.
InputSystem::InputSystem(const GameTime& time, DebugLog& log)
    : _time(time),
      _log(log),
      _keyboard(std::make_unique<Keyboard>(0)),
      _mouse(std::make_unique<Mouse>(1)),
      _gamepad(std::make_unique<Gamepad>(2)),
      _touchscreen(std::make_unique<Touchscreen>(3)),
      _devices{_keyboard.get(), _mouse.get(), _gamepad.get(), _touchscreen.get()} {
    _queue.reserve(64);
    _folding.reserve(64);
    _passInfo.tuning = &_tuning;
}

InputSystem::~InputSystem() {
    // Instances that outlive the system stop reading devices instead of reaching freed ones.
    for (ControlMap* instance : _instances) {
        if (instance != nullptr) {
            instance->DetachFromSystem();
        }
    }
}

// Host input -----------------------------------------------------------------------------------------

void InputSystem::Queue(const HostInputEvent& event) {
    _queue.push_back(event);
}

bool InputSystem::IsFinite(glm::vec2 value, std::string_view call) {
    // NaN and infinity are stopped before queueing, since summing movements in a device expects
    // finite operands.
    if (std::isfinite(value.x) && std::isfinite(value.y)) {
        return true;
    }
    _log.Warning("input: " + std::string(call) + " was given a value that is not a finite number; ignored");
    return false;
}

void InputSystem::PressKey(Key key) {
    // The cast makes a negative value very large, so this one comparison rejects both ends of the
    // range.
    if (static_cast<std::size_t>(key) >= KeyCount) {
        _log.Warning("input: PressKey was given an unknown key; ignored");
        return;
    }
    Queue(HostInputEvent{HostInputEventKind::KeyDown, static_cast<int>(key)});
}

void InputSystem::ReleaseKey(Key key) {
    if (static_cast<std::size_t>(key) >= KeyCount) {
        _log.Warning("input: ReleaseKey was given an unknown key; ignored");
        return;
    }
    Queue(HostInputEvent{HostInputEventKind::KeyUp, static_cast<int>(key)});
}

void InputSystem::MoveMouseTo(glm::vec2 position) {
    if (IsFinite(position, "MoveMouseTo")) {
        Queue(HostInputEvent{HostInputEventKind::MouseMoveTo, 0, position});
    }
}

void InputSystem::WarpMouseTo(glm::vec2 position) {
    if (IsFinite(position, "WarpMouseTo")) {
        Queue(HostInputEvent{HostInputEventKind::MouseWarpTo, 0, position});
    }
}

void InputSystem::MoveMouseBy(glm::vec2 movement) {
    if (IsFinite(movement, "MoveMouseBy")) {
        Queue(HostInputEvent{HostInputEventKind::MouseMoveBy, 0, movement});
    }
}

void InputSystem::PressMouseButton(MouseButton button) {
    if (static_cast<int>(button) <= static_cast<int>(MouseButton::Middle)) {
        Queue(HostInputEvent{HostInputEventKind::MouseButtonDown, static_cast<int>(button)});
    }
}

void InputSystem::ReleaseMouseButton(MouseButton button) {
    if (static_cast<int>(button) <= static_cast<int>(MouseButton::Middle)) {
        Queue(HostInputEvent{HostInputEventKind::MouseButtonUp, static_cast<int>(button)});
    }
}

void InputSystem::ScrollMouse(glm::vec2 amount) {
    if (IsFinite(amount, "ScrollMouse")) {
        Queue(HostInputEvent{HostInputEventKind::MouseScroll, 0, amount});
    }
}

void InputSystem::SetGamepadStick(GamepadStick stick, glm::vec2 deflection) {
    if (static_cast<int>(stick) <= static_cast<int>(GamepadStick::Right) &&
        IsFinite(deflection, "SetGamepadStick")) {
        Queue(HostInputEvent{HostInputEventKind::GamepadStick, static_cast<int>(stick), deflection});
    }
}

void InputSystem::SetGamepadButtonValue(GamepadButton button, float value) {
    if (static_cast<int>(button) > static_cast<int>(GamepadButton::DpadRight)) {
        _log.Warning("input: SetGamepadButtonValue was given an unknown button; ignored");
        return;
    }
    if (IsFinite(glm::vec2(value, 0.f), "SetGamepadButtonValue")) {
        Queue(HostInputEvent{HostInputEventKind::GamepadButtonValue, static_cast<int>(button), glm::vec2(0.f),
                             value});
    }
}

void InputSystem::BeginTouch(int touchId, glm::vec2 position) {
    if (IsFinite(position, "BeginTouch")) {
        Queue(HostInputEvent{HostInputEventKind::TouchBegin, touchId, position});
    }
}

void InputSystem::MoveTouch(int touchId, glm::vec2 position) {
    if (IsFinite(position, "MoveTouch")) {
        Queue(HostInputEvent{HostInputEventKind::TouchMove, touchId, position});
    }
}

void InputSystem::EndTouch(int touchId) {
    Queue(HostInputEvent{HostInputEventKind::TouchEnd, touchId});
}

// Control-map texts --------------------------------------------------------------------------------

void InputSystem::AddControlMap(std::string path, std::string jsonText) {
    // Building a throwaway instance checks the text; the store is reached only if that succeeds,
    // so a bad text leaves an earlier one under the same path in place. The error is rethrown with
    // the path in front and its pointer and reason unchanged.
    try {
        const ControlMap check(*this, jsonText);
    } catch (const ControlMapError& error) {
        throw ControlMapError(path + ": " + error.what(), error.Pointer(), error.Reason());
    }
    _controlMaps.insert_or_assign(std::move(path), std::move(jsonText));
}

bool InputSystem::RemoveControlMap(std::string_view path) {
    const auto found = _controlMaps.find(path);
    if (found == _controlMaps.end()) {
        return false;
    }
    _controlMaps.erase(found);
    return true;
}

const std::string* InputSystem::FindControlMap(std::string_view path) const {
    const auto found = _controlMaps.find(path);
    // The pointer refers to the stored text, so it must not be kept across a removal or
    // replacement of that path.
    return found == _controlMaps.end() ? nullptr : &found->second;
}

std::vector<std::string> InputSystem::ControlMapPaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, text] : _controlMaps) {
        paths.push_back(path);
    }
    return paths;
}

// A text is parsed and matched once and the result reused, even when it holds no control; this
// relies on devices and their controls staying as built. Controls are collected in device order,
// then layout order, which matters because an action takes the first control on a tie.
const InputSystem::ResolvedPath& InputSystem::ResolvePath(std::string_view text) {
    if (const auto found = _resolvedPaths.find(text); found != _resolvedPaths.end()) {
        return found->second;
    }
    const ControlPath path = ControlPath::Parse(text);
    ResolvedPath resolved;
    resolved.isPattern = path.IsPattern();
    for (const InputDevice* device : _devices) {
        if (!path.MatchesDevice(*device)) {
            continue;
        }
        // Set before any control is looked up, so a path whose device exists but whose control
        // does not can be told from one with no matching device. A path without a layout leaves it
        // null.
        if (resolved.layoutDevice == nullptr && !path.Layout().empty()) {
            resolved.layoutDevice = device;
        }
        if (!path.IsPattern()) {
            // One control by name: the device's index finds it without matching every control.
            if (const DeviceControl* control = device->FindControl(path.ControlPart())) {
                resolved.controls.push_back(control);
            }
        } else if (path.IsUsage()) {
            for (const DeviceControl* control : device->ControlsWithUsages()) {
                if (path.MatchesControl(*control)) {
                    resolved.controls.push_back(control);
                }
            }
        } else {
            for (const DeviceControl& control : device->Controls()) {
                if (path.MatchesControl(control)) {
                    resolved.controls.push_back(&control);
                }
            }
        }
    }
    return _resolvedPaths.emplace(std::string(text), std::move(resolved)).first->second;
}

// Instances ------------------------------------------------------------------------------------------

void InputSystem::Register(ControlMap& instance) {
    _instances.push_back(&instance);
}

void InputSystem::Unregister(ControlMap& instance) {
    const auto found = std::find(_instances.begin(), _instances.end(), &instance);
    if (found == _instances.end()) {
        return;
    }
    if (_inPhase) {
        *found = nullptr;  // the phase walks by index; compacted when it ends
    } else {
        _instances.erase(found);
    }
}

// The input phase --------------------------------------------------------------------------------------

InputDevice& InputSystem::DeviceFor(HostInputEventKind kind) const {
    switch (kind) {
        case HostInputEventKind::KeyDown:
        case HostInputEventKind::KeyUp:
            return *_keyboard;
        case HostInputEventKind::MouseMoveTo:
        case HostInputEventKind::MouseMoveBy:
        case HostInputEventKind::MouseWarpTo:
        case HostInputEventKind::MouseButtonDown:
        case HostInputEventKind::MouseButtonUp:
        case HostInputEventKind::MouseScroll:
            return *_mouse;
        case HostInputEventKind::GamepadStick:
        case HostInputEventKind::GamepadButtonValue:
            return *_gamepad;
        case HostInputEventKind::TouchBegin:
        case HostInputEventKind::TouchMove:
        case HostInputEventKind::TouchEnd:
            break;
    }
    return *_touchscreen;
}

void InputSystem::StartPass() {
    // Pass numbers keep rising across updates, so a stamp from an earlier frame cannot equal the
    // current pass.
    ++_pass;
    _passInfo = InputPass{_update, _pass, _realTime, &_tuning};
}

// Pressing, releasing and pressing the same key within one frame takes three passes: the release
// and the second press each conflict, so the actions run in between and see every edge. With no
// events there is still one pass, in which actions see deltas back at rest.
void InputSystem::OnInputPhase() {
    _inPhase = true;
    ++_update;
    _realTime = _time.RealtimePrecise();
    _folding.swap(_queue);  // events reported from now on wait for the next phase
    StartPass();
    // Must come before the first event: it moves each device to the new update number, which ends
    // the last frame's button edges, and rests the deltas that new movements are summed into.
    for (InputDevice* device : _devices) {
        device->StartUpdate(_passInfo);
    }
    for (const HostInputEvent& event : _folding) {
        InputDevice& device = DeviceFor(event.kind);
        // Asked before Apply, while the device still holds the state the earlier events produced;
        // running the pass here lets actions see that state before the second flip overwrites it.
        if (device.WouldConflict(event, _passInfo)) {
            RunPass();
            StartPass();
        }
        if (device.Apply(event, _passInfo, _log)) {
            // Storing the pass number instead of a flag needs no reset, and several events in a
            // pass still raise the device once.
            _actuatedPass[static_cast<std::size_t>(device.Index())] = _pass;
        }
    }
    RunPass();
    _folding.clear();
    _inPhase = false;
    std::erase(_instances, nullptr);
}

void InputSystem::RunPass() {
    // Raised before the actions are evaluated, so a handler that changes a binding or device mask
    // affects this same pass.
    for (InputDevice* device : _devices) {
        if (_actuatedPass[static_cast<std::size_t>(device->Index())] == _pass) {
            _deviceActuated.Raise(*device);
        }
    }
    // Instances made by a handler from here on join at the next pass.
    const std::size_t count = _instances.size();
    for (std::size_t a = 0; a < count; ++a) {
        // The entry is null when a device handler above destroyed the instance. Evaluation leaves
        // its notifications pending for the second walk, so plain iteration over maps and actions
        // is enough here.
        if (const ControlMap* instance = _instances[a]) {
            for (const auto& map : instance->Maps()) {
                for (const auto& action : map->Actions()) {
                    action->Evaluate(_passInfo);
                }
            }
        }
    }
    // Handlers may disable actions or destroy whole instances: re-check the instance before every
    // notification, since its actions go with it.
    for (std::size_t a = 0; a < count; ++a) {
        ControlMap* const instance = _instances[a];
        if (instance == nullptr) {
            continue;
        }
        // The identity test comes first in each condition, so a destroyed instance is not
        // dereferenced. Unregister blanks the entry and Register appends, so a slot is not reused
        // during the phase, and a new instance at the same address is not mistaken for the old
        // one.
        for (std::size_t m = 0; _instances[a] == instance && m < instance->Maps().size(); ++m) {
            const auto& actions = instance->Maps()[m]->Actions();
            for (std::size_t k = 0; _instances[a] == instance && k < actions.size(); ++k) {
                InputAction& action = *actions[k];
                // The count is read again at each step because a listener may change the action
                // while its notifications are being raised.
                for (std::size_t i = 0; _instances[a] == instance && i < action.PendingCount(); ++i) {
                    action.RaisePending(i);
                }
            }
        }
    }
}

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/WorldModule.h"
#include "engine/events/Event.h"
#include "engine/input/Gamepad.h"
#include "engine/input/HostInputEvent.h"
#include "engine/input/InputPass.h"
#include "engine/input/InputTuning.h"
#include "engine/input/Key.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"

namespace engine {

class ControlMap;
class DebugLog;
class GameTime;

/// The input module: the devices, the host's input queue, the live control-map instances and
/// the plain key queries.
///
/// The host (scenario script, test, window) reports input through the host calls below at any
/// time between frames; nothing changes until the world's input phase, which runs, in order:
///   1. a new input update: deltas (mouse movement and scroll, touch movement) return to 0, taps
///      end, touches that ended in the previous update free their slots;
///   2. the queued host events are folded into the devices in the order they were reported;
///      an event that would flip a button that already flipped in the current pass (a key
///      pressed and released before one frame) first closes the pass, so no press or release
///      is lost;
///   3. each pass (at least one per update, also without events):
///      a. DeviceActuated for every device with a press or movement in the pass, in device
///         order (keyboard, mouse, gamepad, touch screen): listeners may switch masks (control
///         schemes) and the pass already reads with them;
///      b. every enabled action of every live instance takes its new value and phase: instances
///         in the order they were made, maps and actions in text order;
///      c. their notifications, in the same order, each action's in the order started,
///         performed, canceled. A handler sees every action's value of this pass.
/// Host events reported during the phase wait for the next one. The phase allocates nothing
/// once the queue has grown to its working size.
class InputSystem final : public WorldModule {
public:
    /// Reads real time from `time` and reports host mistakes to `log`; both must outlive it. In a
    /// world: AddModule<InputSystem>(world.Time(), world.Log()).
    InputSystem(const GameTime& time, DebugLog& log);
    ~InputSystem() override;

    // Devices --------------------------------------------------------------------------------------
    [[nodiscard]] const Keyboard& GetKeyboard() const { return *_keyboard; }
    [[nodiscard]] const Mouse& GetMouse() const { return *_mouse; }
    [[nodiscard]] const Gamepad& GetGamepad() const { return *_gamepad; }
    [[nodiscard]] const Touchscreen& GetTouchscreen() const { return *_touchscreen; }
    /// Keyboard, mouse, gamepad, touch screen: device i has Index() i. Valid as long as the system.
    [[nodiscard]] std::span<InputDevice* const> Devices() const { return _devices; }

    // Host input: queued, folded in at the next input phase in call order. --------------------------
    // Positions are pixels with the origin at the bottom left of the screen and y up. Values that
    // are not finite are logged and dropped.
    void PressKey(Key key);
    void ReleaseKey(Key key);
    /// Moves the pointer to `position`; the movement adds to this update's delta.
    void MoveMouseTo(glm::vec2 position);
    /// Places the pointer at `position` without a movement (a host warping the cursor): the
    /// delta, and what reads it (looking round), is unchanged.
    void WarpMouseTo(glm::vec2 position);
    /// Moves the pointer by `movement` pixels (y up).
    void MoveMouseBy(glm::vec2 movement);
    void PressMouseButton(MouseButton button);
    void ReleaseMouseButton(MouseButton button);
    void ScrollMouse(glm::vec2 amount);
    /// Sets a stick's deflection; each component is clamped to [-1, 1].
    void SetGamepadStick(GamepadStick stick, glm::vec2 deflection);
    void PressGamepadButton(GamepadButton button) { SetGamepadButtonValue(button, 1.f); }
    void ReleaseGamepadButton(GamepadButton button) { SetGamepadButtonValue(button, 0.f); }
    /// Sets a button's actuation in [0, 1] (analog triggers).
    void SetGamepadButtonValue(GamepadButton button, float value);
    /// A finger with the host's `touchId` goes down, moves, lifts. A touch that is not down (or
    /// an eleventh finger) is logged and ignored when folded in.
    void BeginTouch(int touchId, glm::vec2 position);
    void MoveTouch(int touchId, glm::vec2 position);
    void EndTouch(int touchId);

    // Plain key queries, about the last input update. ----------------------------------------------
    /// The key is held.
    [[nodiscard]] bool GetKey(Key key) const { return _keyboard->IsHeld(key); }
    /// The key went down during the last input update (pressed this frame).
    [[nodiscard]] bool GetKeyDown(Key key) const { return _keyboard->WentDown(key); }
    /// The key came up during the last input update.
    [[nodiscard]] bool GetKeyUp(Key key) const { return _keyboard->WentUp(key); }

    // State ------------------------------------------------------------------------------------------
    /// Number of input updates so far (one per frame); 0 before the first.
    [[nodiscard]] std::uint64_t UpdateCount() const { return _update; }
    /// Real time of the last input update, in seconds.
    [[nodiscard]] double RealTime() const { return _realTime; }
    /// Press point, dead zones, tap limits; changes apply from the next pass.
    [[nodiscard]] InputTuning& Tuning() { return _tuning; }
    [[nodiscard]] const InputTuning& Tuning() const { return _tuning; }
    /// Raised in step 3a above with the device that was pressed or moved. Listeners are added
    /// outside the phase; the event fires before the pass's actions are evaluated.
    [[nodiscard]] Event<const InputDevice&>& DeviceActuated() { return _deviceActuated; }

    // Control-map texts by content path ----------------------------------------------------------------
    /// Keeps `jsonText` under `path` ("input/PlayerInputActions.json") for components that name
    /// their control map. Checks the text by building one instance: throws ControlMapError (naming
    /// the path) when it is broken, and keeps nothing then. A second text for a path replaces it.
    void AddControlMap(std::string path, std::string jsonText);
    /// Forgets the text kept under `path` (instances built from it keep working); false when none was.
    bool RemoveControlMap(std::string_view path);
    /// The text kept under `path`, or nullptr. Valid until that path is replaced or removed.
    [[nodiscard]] const std::string* FindControlMap(std::string_view path) const;
    /// Every kept path, sorted (for messages).
    [[nodiscard]] std::vector<std::string> ControlMapPaths() const;

    void OnInputPhase() override;

private:
    friend class ControlMap;
    friend class InputAction;

    /// The controls a control path names on these devices, in device and layout order, and the
    /// first device of its layout (nullptr when none is here, or for '*').
    struct ResolvedPath {
        std::vector<const DeviceControl*> controls;
        const InputDevice* layoutDevice = nullptr;
        bool isPattern = false;
    };
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
    };
    struct PathEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const { return a == b; }
    };

    /// Resolves `path` once per spelling for the system's lifetime (the devices never change), so
    /// every instance of a control map after the first finds its controls by one lookup per
    /// binding. Throws std::invalid_argument for a malformed path, and keeps nothing then.
    const ResolvedPath& ResolvePath(std::string_view path);
    void Register(ControlMap& instance);
    void Unregister(ControlMap& instance);
    void Queue(const HostInputEvent& event);
    [[nodiscard]] InputDevice& DeviceFor(HostInputEventKind kind) const;
    [[nodiscard]] bool IsFinite(glm::vec2 value, std::string_view call);
    void StartPass();
    void RunPass();

    const GameTime& _time;
    DebugLog& _log;
    InputTuning _tuning;
    std::unique_ptr<Keyboard> _keyboard;
    std::unique_ptr<Mouse> _mouse;
    std::unique_ptr<Gamepad> _gamepad;
    std::unique_ptr<Touchscreen> _touchscreen;
    std::array<InputDevice*, 4> _devices{};
    std::array<std::uint64_t, 4> _actuatedPass{};

    std::vector<HostInputEvent> _queue;
    std::vector<HostInputEvent> _folding;  // the queue being folded in; swapped, so neither reallocates
    std::vector<ControlMap*> _instances;   // null where one went away; compacted after the phase
    bool _inPhase = false;

    std::uint64_t _update = 0;
    std::uint64_t _pass = 0;
    double _realTime = 0.0;
    InputPass _passInfo;

    Event<const InputDevice&> _deviceActuated;
    std::map<std::string, std::string, std::less<>> _controlMaps;
    std::unordered_map<std::string, ResolvedPath, PathHash, PathEqual> _resolvedPaths;
};

}  // namespace engine

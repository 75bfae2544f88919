#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace engine {

class ControlMap;
class ActionNotification;
class ActionMap;
class InputDevice;
class InputSystem;
template <class T>
class TypeBuilder;

/// The player-input component: owns one instance of a control map and sends each action of its
/// message map (MapName) to the components of its own object as a message named "On" + the action's name
/// ("OnMove", "OnLook", "OnSitOrStand"). A message calls the registered method of that name of
/// every active and enabled component of the object that has one, in component order, with:
/// - a vector2 method: the action's value ((0, 0) when it returns to rest);
/// - a float method: the single value (a vector's length);
/// - a bool method: the pressed state (true on the press, false on the release);
/// - a method without argument: nothing.
/// Messages go out when the action is performed or canceled, during the input phase.
///
/// Control schemes: on enabling it takes its start scheme, or else the first one whose
/// required devices are all present, and masks its bindings to the scheme's group and its devices
/// to the scheme's. While AutoSwitchSchemes holds, a press or movement on a device outside the
/// current scheme switches to the first scheme that supports that device (SchemeChanged fires).
///
/// It builds its instance when first enabled (logging what is wrong, if anything, and staying
/// silent then), disables it when disabled and releases it when destroyed.
class PlayerInput final : public Component {
public:
    static void Reflect(TypeBuilder<PlayerInput>& type);

    PlayerInput();
    ~PlayerInput() override;

    // Configuration: the content fields "actions", "mapName", "startScheme" and
    // "autoSwitchSchemes". A change through these setters while enabled rebuilds the instance.
    /// The control map by content path, as given to InputSystem::AddControlMap. Content must name
    /// a control-map file of ControlMapFolder ("input/"), or the content is refused where it says so.
    [[nodiscard]] const std::string& Actions() const { return _actions; }
    void SetActions(std::string controlMapPath);
    /// The control-map text itself (code and tests); takes precedence over Actions().
    void SetActionsText(std::string jsonText);
    /// The map whose actions send messages; "Player" by default.
    [[nodiscard]] const std::string& MapName() const { return _mapName; }
    void SetMapName(std::string mapName);
    /// The scheme taken when enabled; empty (the default) picks one as described above.
    [[nodiscard]] const std::string& StartScheme() const { return _startScheme; }
    void SetStartScheme(std::string schemeName);
    /// True (the default) switches schemes by the device in use; false keeps the current one.
    [[nodiscard]] bool AutoSwitchSchemes() const { return _autoSwitchSchemes; }
    void SetAutoSwitchSchemes(bool autoSwitch) { _autoSwitchSchemes = autoSwitch; }

    // Run time. ------------------------------------------------------------------------------------
    /// The instance, or nullptr before it is built (or when it could not be). Owned by this component.
    [[nodiscard]] ControlMap* Instance() const { return _instance.get(); }
    /// The map whose actions send messages, or nullptr.
    [[nodiscard]] ActionMap* MessageMap() const { return _map; }
    /// The current scheme's name; empty when there is none.
    [[nodiscard]] std::string_view ActiveScheme() const;
    /// Switches to the scheme called `name` now. False (logged) when there is no instance or no
    /// such scheme.
    bool UseScheme(std::string_view name);
    /// Raised after every scheme switch, automatic or asked for.
    [[nodiscard]] Event<>& SchemeChanged() { return _schemeChanged; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Activate();
    void Build();
    void Release();
    void Rebuild();
    void ApplyScheme(int index);
    void HandleDeviceActuated(const InputDevice& device);
    void SendActionMessage(std::size_t actionIndex, const ActionNotification& context);
    [[nodiscard]] InputSystem* System() const;

    std::string _actions;
    std::string _actionsText;
    std::string _mapName = "Player";
    std::string _startScheme;
    bool _autoSwitchSchemes = true;

    std::unique_ptr<ControlMap> _instance;
    ActionMap* _map = nullptr;
    std::vector<std::string> _messageNames;     // per action of the map: "On" + its name
    std::vector<std::uint8_t> _warnedArgument;  // per action: a method with an unusable argument was reported
    int _scheme = -1;
    std::uint64_t _deviceListener = 0;
    bool _listening = false;
    Event<> _schemeChanged;
};

}  // namespace engine

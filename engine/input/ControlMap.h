#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/input/ActionMap.h"
#include "engine/input/ControlMapError.h"
#include "engine/input/ControlScheme.h"
#include "engine/input/InputText.h"

namespace engine {

class InputSystem;

/// One instance of a control map: the action maps, actions, bindings and control schemes of a
/// control-map JSON text, bound to the devices of an input system. Several instances of one text
/// are independent: each has its own actions, masks and phases, and all read the same devices.
///
/// The text is one JSON object: "name", "maps" (each with "name", "actions" and "bindings") and
/// "controlSchemes" (each with "name", "bindingGroup" and "devices" of "devicePath",
/// "isOptional", "isOR"); an action has "name", "type", "expectedControlType", "processors",
/// "interactions", "initialStateCheck"; a binding has "name", "path", "interactions",
/// "processors", "groups", "action", "isComposite", "isPartOfComposite"; the top level may also
/// hold "version" (1), and maps, actions and bindings an "id". Keys other than the names and
/// paths may be left out; "id" keys must be unique; any other key is an error, so a misspelt
/// key is found instead of leaving its value out.
///
/// Made and destroyed on the main thread, between frames or inside the input system's
/// notifications (an instance destroyed by a handler stops notifying at once); not inside the
/// Canceled notifications that its own Disable or Dispose raise. Actions start disabled.
class ControlMap {
public:
    /// Parses `jsonText` strictly (see ReadJson) and resolves every binding against the devices
    /// of `system`. Throws ControlMapError naming the place (JSON pointer, map, action, binding)
    /// and the fault: bad JSON, a missing or unknown key, an unknown layout, control, processor,
    /// interaction or action. Parses the whole text, then costs a small part of that parse (the
    /// controls are found by hashed lookups): meant for enabling a component, never every frame.
    ControlMap(InputSystem& system, std::string_view jsonText);
    ~ControlMap();
    ControlMap(const ControlMap&) = delete;
    ControlMap& operator=(const ControlMap&) = delete;

    /// The control map's "name".
    [[nodiscard]] const std::string& Name() const { return _name; }
    /// The maps in text order. Valid as long as the instance.
    [[nodiscard]] const std::vector<std::unique_ptr<ActionMap>>& Maps() const { return _maps; }
    /// The map called `name`; throws ControlMapError naming it and the maps that exist.
    [[nodiscard]] ActionMap& FindMap(std::string_view name) const;
    /// The map called `name`, or nullptr. A hashed lookup.
    [[nodiscard]] ActionMap* TryFindMap(std::string_view name) const;
    /// "Map/Action", or an action name looked up in every map in order; throws ControlMapError
    /// naming what was looked up and what exists.
    [[nodiscard]] InputAction& FindAction(std::string_view path) const;
    [[nodiscard]] InputAction* TryFindAction(std::string_view path) const;

    [[nodiscard]] std::span<const ControlScheme> ControlSchemes() const { return _schemes; }
    /// Index of the scheme called `name` (ignoring case), or -1.
    [[nodiscard]] int FindControlSchemeIndex(std::string_view name) const;

    /// Every key of the control-map document `document` that the format does not know, in
    /// document order, each as an error with its JSON pointer into `document` and the keys that
    /// belong there. Construction refuses the first; a content check reports them all.
    [[nodiscard]] static std::vector<ControlMapError> UnknownKeys(const nlohmann::json& document);

    /// Enables or disables every action of every map.
    void Enable();
    void Disable();
    /// Disables everything and drops every listener for good; a disposed instance never enables
    /// again and its actions read (0, 0). Construct a new one to get input again.
    void Dispose();
    [[nodiscard]] bool IsDisposed() const { return _disposed || _system == nullptr; }

    /// Only bindings in binding group `group` take part (composite parts are masked one by one).
    /// Takes effect at the next input pass.
    void SetBindingMask(std::string_view group);
    void ClearBindingMask();
    [[nodiscard]] const std::optional<std::string>& BindingMask() const { return _bindingMask; }
    /// Only controls of the devices whose bit (1 << InputDevice::Index()) is set take part.
    void SetDeviceMask(std::uint32_t deviceBits) { _deviceMask = deviceBits; }
    void ClearDeviceMask() { _deviceMask = AllDevices; }
    [[nodiscard]] std::uint32_t DeviceMask() const { return _deviceMask; }

    /// The input system it reads, or nullptr once disposed or when the system is gone.
    [[nodiscard]] InputSystem* System() const { return _disposed ? nullptr : _system; }

private:
    friend class InputSystem;

    static constexpr std::uint32_t AllDevices = 0xFFFFFFFFu;

    void Parse(std::string_view jsonText);
    /// Called by the input system when it goes away first.
    void DetachFromSystem() { _system = nullptr; }

    InputSystem* _system;
    std::string _name;
    std::vector<std::unique_ptr<ActionMap>> _maps;
    // The maps by name, as views of their own names (which never change).
    std::unordered_map<std::string_view, ActionMap*, IgnoringCaseHash, IgnoringCaseEqual> _mapsByName;
    std::vector<ControlScheme> _schemes;
    std::optional<std::string> _bindingMask;
    std::uint32_t _deviceMask = AllDevices;
    bool _disposed = false;
};

}  // namespace engine

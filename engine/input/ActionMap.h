#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/input/ActionBinding.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputText.h"

namespace engine {

class ControlMap;

/// A named group of actions with their bindings ("Player", "UI"). Made by ControlMap;
/// lives as long as its instance. Names compare without regard to case.
class ActionMap {
public:
    ActionMap(const ActionMap&) = delete;
    ActionMap& operator=(const ActionMap&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] ControlMap& Owner() const { return *_owner; }
    /// The actions in text order. Valid as long as the instance.
    [[nodiscard]] const std::vector<std::unique_ptr<InputAction>>& Actions() const { return _actions; }
    /// The bindings as the text writes them, in text order.
    [[nodiscard]] std::span<const ActionBinding> Bindings() const { return _bindings; }

    /// The action called `name`; throws ControlMapError naming the map, the name and the actions
    /// that exist.
    [[nodiscard]] InputAction& FindAction(std::string_view name) const;
    /// The action called `name`, or nullptr. A hashed lookup.
    [[nodiscard]] InputAction* TryFindAction(std::string_view name) const;

    /// Enables or disables every action of the map (see InputAction::Enable).
    void Enable();
    void Disable();
    /// True while any of its actions is enabled.
    [[nodiscard]] bool Enabled() const;

private:
    friend class ControlMap;

    ActionMap(ControlMap& owner, std::string name, std::string id)
        : _owner(&owner), _name(std::move(name)), _id(std::move(id)) {}

    /// Adds `action` unless its name is taken (then it is dropped and false returned).
    bool AddAction(std::unique_ptr<InputAction> action);

    ControlMap* _owner;
    std::string _name;
    std::string _id;
    std::vector<std::unique_ptr<InputAction>> _actions;
    // The actions by name, as views of their own names (which never change).
    std::unordered_map<std::string_view, InputAction*, IgnoringCaseHash, IgnoringCaseEqual> _actionsByName;
    std::vector<ActionBinding> _bindings;
};

}  // namespace engine

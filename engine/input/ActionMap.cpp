/*
 * Keeps a map's actions in two forms, an owning list in text order and a name index pointing into
 * it, and passes enabling and disabling on to each action. AddAction fills both; lookups use the
 * index.
 */
#include "engine/input/ActionMap.h"

#include "engine/input/ControlMap.h"
#include "engine/input/ControlMapError.h"
#include "engine/input/InputText.h"

namespace engine {

InputAction* ActionMap::TryFindAction(std::string_view name) const {
    const auto found = _actionsByName.find(name);
    return found == _actionsByName.end() ? nullptr : found->second;
}

bool ActionMap::AddAction(std::unique_ptr<InputAction> action) {
    // The key is a view of the action's own name. It stays valid after the move below, because
    // only the pointer moves, not the InputAction.
    if (!_actionsByName.emplace(action->Name(), action.get()).second) {
        return false;
    }
    _actions.push_back(std::move(action));
    return true;
}

InputAction& ActionMap::FindAction(std::string_view name) const {
    if (InputAction* action = TryFindAction(name)) {
        return *action;
    }
    std::vector<std::string> names;
    for (const auto& action : _actions) {
        names.push_back(action->Name());
    }
    throw ControlMapError("control map '" + _owner->Name() + "': action map '" + _name + "' has no action '" +
                          std::string(name) + "'; its actions: " + JoinNames(names));
}

void ActionMap::Enable() {
    for (const auto& action : _actions) {
        action->Enable();
    }
}

void ActionMap::Disable() {
    for (const auto& action : _actions) {
        action->Disable();
    }
}

bool ActionMap::Enabled() const {
    // One enabled action is enough, and a map without actions counts as disabled.
    for (const auto& action : _actions) {
        if (action->Enabled()) {
            return true;
        }
    }
    return false;
}

}  // namespace engine

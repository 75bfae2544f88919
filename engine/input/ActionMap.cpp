#include "engine/input/ActionMap.h"

#include "engine/input/ControlMap.h"
#include "engine/input/ControlMapError.h"
#include "engine/input/InputText.h"

namespace engine {

InputAction* ActionMap::TryFindAction(std::string_view name) const {
    for (const auto& action : _actions) {
        if (EqualsIgnoringCase(action->Name(), name)) {
            return action.get();
        }
    }
    return nullptr;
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
    for (const auto& action : _actions) {
        if (action->Enabled()) {
            return true;
        }
    }
    return false;
}

}  // namespace engine

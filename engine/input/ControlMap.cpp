#include "engine/input/ControlMap.h"

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/input/ControlMapError.h"
#include "engine/input/ControlPath.h"
#include "engine/input/DeviceLayouts.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputText.h"

namespace engine {
namespace {

using nlohmann::json;

// Reads the document's members with checked types; every failure names the JSON pointer.
class DocumentReader {
public:
    std::string mapName;  // the control map's "name", once known

    [[noreturn]] void Fail(const std::string& pointer, const std::string& what) const {
        std::string message = "control map";
        if (!mapName.empty()) {
            message += " '" + mapName + "'";
        }
        message += ": ";
        if (!pointer.empty()) {
            message += pointer + ": ";
        }
        throw ControlMapError(message + what, pointer, what);
    }

    const json* Member(const json& object, const char* key, const std::string& where, bool required) const {
        const auto found = object.find(key);
        if (found == object.end()) {
            if (required) {
                Fail(where, std::string("needs the key \"") + key + "\"");
            }
            return nullptr;
        }
        return &*found;
    }

    std::string String(const json& object, const char* key, const std::string& where,
                       bool required = false) const {
        const json* value = Member(object, key, where, required);
        if (value == nullptr) {
            return {};
        }
        if (!value->is_string()) {
            Fail(where + "/" + key, std::string("must be a string, not ") + value->type_name());
        }
        return value->get<std::string>();
    }

    std::string Name(const json& object, const std::string& where) const {
        std::string name = String(object, "name", where, true);
        if (TrimSpaces(name).empty()) {
            Fail(where + "/name", "must not be empty");
        }
        return name;
    }

    bool Bool(const json& object, const char* key, const std::string& where) const {
        const json* value = Member(object, key, where, false);
        if (value == nullptr) {
            return false;
        }
        if (!value->is_boolean()) {
            Fail(where + "/" + key, std::string("must be true or false, not ") + value->type_name());
        }
        return value->get<bool>();
    }

    const json& Array(const json& object, const char* key, const std::string& where, bool required) const {
        const json* value = Member(object, key, where, required);
        if (value == nullptr) {
            return _emptyArray;
        }
        if (!value->is_array()) {
            Fail(where + "/" + key, std::string("must be an array, not ") + value->type_name());
        }
        return *value;
    }

    void Object(const json& value, const std::string& where, const char* what) const {
        if (!value.is_object()) {
            Fail(where, std::string("must be an object (") + what + "), not " + value.type_name());
        }
    }

    // Ids are optional, but two parts of the text with one id would be ambiguous.
    void Id(const std::string& id, const std::string& where) {
        if (id.empty()) {
            return;
        }
        const auto [found, added] = _ids.emplace(id, where);
        if (!added) {
            Fail(where + "/id", "repeats the id \"" + id + "\" of " + found->second + "; give each its own");
        }
    }

private:
    std::map<std::string, std::string> _ids;
    json _emptyArray = json::array();
};

}  // namespace

ControlMap::ControlMap(InputSystem& system, std::string_view jsonText) : _system(&system) {
    Parse(jsonText);
    system.Register(*this);  // last: a throwing constructor leaves nothing registered
}

ControlMap::~ControlMap() {
    if (!_disposed && _system != nullptr) {
        _system->Unregister(*this);
    }
}

void ControlMap::Parse(std::string_view jsonText) {
    DocumentReader reader;
    json document;
    try {
        document = json::parse(jsonText);
    } catch (const json::parse_error& error) {
        reader.Fail("", std::string("the text is not valid JSON (") + error.what() + ")");
    }
    reader.Object(document, "the text", "the control map");
    _name = reader.String(document, "name", "");
    reader.mapName = _name;
    if (const json* version = reader.Member(document, "version", "", false)) {
        if (!version->is_number_integer() || version->get<long long>() != 1) {
            reader.Fail("/version", "this input layer reads version 1, not " + version->dump());
        }
    }
    const json& maps = reader.Array(document, "maps", "", true);
    for (std::size_t m = 0; m < maps.size(); ++m) {
        const std::string where = "/maps/" + std::to_string(m);
        const json& mapJson = maps[m];
        reader.Object(mapJson, where, "an action map");
        const std::string mapName = reader.Name(mapJson, where);
        if (TryFindMap(mapName) != nullptr) {
            reader.Fail(where + "/name", "repeats the map name '" + mapName + "'");
        }
        const std::string mapId = reader.String(mapJson, "id", where);
        reader.Id(mapId, where);
        std::unique_ptr<ActionMap> map(new ActionMap(*this, mapName, mapId));

        const json& actions = reader.Array(mapJson, "actions", where, false);
        for (std::size_t a = 0; a < actions.size(); ++a) {
            const std::string actionWhere = where + "/actions/" + std::to_string(a);
            const json& actionJson = actions[a];
            reader.Object(actionJson, actionWhere, "an action");
            const std::string actionName = reader.Name(actionJson, actionWhere);
            if (map->TryFindAction(actionName) != nullptr) {
                reader.Fail(actionWhere + "/name",
                            "repeats the action name '" + actionName + "' of map '" + mapName + "'");
            }
            const std::string actionId = reader.String(actionJson, "id", actionWhere);
            reader.Id(actionId, actionWhere);
            const std::string type = reader.String(actionJson, "type", actionWhere, true);
            std::string expected = reader.String(actionJson, "expectedControlType", actionWhere);
            const std::string processors = reader.String(actionJson, "processors", actionWhere);
            const std::string interactions = reader.String(actionJson, "interactions", actionWhere);
            const bool initialStateCheck = reader.Bool(actionJson, "initialStateCheck", actionWhere);
            try {
                map->AddAction(std::unique_ptr<InputAction>(
                    new InputAction(*map, actionName, actionId, type, std::move(expected), processors,
                                    interactions, initialStateCheck)));
            } catch (const std::invalid_argument& error) {
                reader.Fail(actionWhere, "action '" + actionName + "': " + error.what());
            }
        }

        const json& bindings = reader.Array(mapJson, "bindings", where, false);
        for (std::size_t b = 0; b < bindings.size(); ++b) {
            const std::string bindingWhere = where + "/bindings/" + std::to_string(b);
            const json& bindingJson = bindings[b];
            reader.Object(bindingJson, bindingWhere, "a binding");
            ActionBinding binding;
            binding.name = reader.String(bindingJson, "name", bindingWhere);
            binding.id = reader.String(bindingJson, "id", bindingWhere);
            reader.Id(binding.id, bindingWhere);
            binding.path = reader.String(bindingJson, "path", bindingWhere, true);
            binding.interactions = reader.String(bindingJson, "interactions", bindingWhere);
            binding.processors = reader.String(bindingJson, "processors", bindingWhere);
            binding.groups = reader.String(bindingJson, "groups", bindingWhere);
            binding.action = reader.String(bindingJson, "action", bindingWhere, true);
            binding.isComposite = reader.Bool(bindingJson, "isComposite", bindingWhere);
            binding.isPartOfComposite = reader.Bool(bindingJson, "isPartOfComposite", bindingWhere);
            if (binding.isComposite && binding.isPartOfComposite) {
                reader.Fail(bindingWhere, "cannot be both a composite and a part of one");
            }
            map->_bindings.push_back(std::move(binding));
        }
        for (std::size_t b = 0; b < map->_bindings.size();) {
            const ActionBinding& binding = map->_bindings[b];
            const std::string bindingWhere = where + "/bindings/" + std::to_string(b);
            const std::string label = "binding '" + binding.path + "' of action '" + binding.action + "'";
            if (binding.isPartOfComposite) {
                reader.Fail(bindingWhere,
                            label +
                                " is a composite part with no composite before it; put it right after its "
                                "composite binding (isComposite true) or another of its parts");
            }
            InputAction* action = map->TryFindAction(binding.action);
            if (action == nullptr) {
                std::vector<std::string> names;
                for (const auto& candidate : map->_actions) {
                    names.push_back(candidate->Name());
                }
                reader.Fail(bindingWhere, label + " feeds action '" + binding.action + "', which map '" +
                                              mapName +
                                              "' does not define; its actions: " + JoinNames(names));
            }
            try {
                if (binding.isComposite) {
                    action->AddCompositeBinding(b, map->_bindings, *_system);
                    ++b;
                    while (b < map->_bindings.size() && map->_bindings[b].isPartOfComposite) {
                        ++b;
                    }
                } else {
                    action->AddPlainBinding(b, binding, *_system);
                    ++b;
                }
            } catch (const std::invalid_argument& error) {
                reader.Fail(bindingWhere, label + ": " + error.what());
            }
        }
        for (std::size_t a = 0; a < map->_actions.size(); ++a) {
            try {
                map->_actions[a]->FinishBuilding();
            } catch (const std::invalid_argument& error) {
                reader.Fail(where + "/actions/" + std::to_string(a),
                            "action '" + map->_actions[a]->Name() + "': " + error.what());
            }
        }
        _mapsByName.emplace(map->Name(), map.get());
        _maps.push_back(std::move(map));
    }

    const json& schemes = reader.Array(document, "controlSchemes", "", false);
    for (std::size_t s = 0; s < schemes.size(); ++s) {
        const std::string where = "/controlSchemes/" + std::to_string(s);
        const json& schemeJson = schemes[s];
        reader.Object(schemeJson, where, "a control scheme");
        ControlScheme scheme;
        scheme.name = reader.Name(schemeJson, where);
        if (FindControlSchemeIndex(scheme.name) >= 0) {
            reader.Fail(where + "/name", "repeats the scheme name '" + scheme.name + "'");
        }
        scheme.bindingGroup = reader.String(schemeJson, "bindingGroup", where);
        if (scheme.bindingGroup.empty()) {
            scheme.bindingGroup = scheme.name;
        }
        const json& requirements = reader.Array(schemeJson, "devices", where, false);
        for (std::size_t d = 0; d < requirements.size(); ++d) {
            const std::string deviceWhere = where + "/devices/" + std::to_string(d);
            reader.Object(requirements[d], deviceWhere, "a device requirement");
            const std::string devicePath = reader.String(requirements[d], "devicePath", deviceWhere, true);
            const std::string layout =
                devicePath.size() > 2 && devicePath.front() == '<' && devicePath.back() == '>'
                    ? devicePath.substr(1, devicePath.size() - 2)
                    : std::string();
            if (layout.empty()) {
                reader.Fail(deviceWhere + "/devicePath", "'" + devicePath +
                                                             "' must be a layout in angle brackets, "
                                                             "as in \"<Keyboard>\"");
            }
            if (!IsKnownLayout(layout)) {
                reader.Fail(deviceWhere + "/devicePath",
                            "names the unknown device layout '" + layout +
                                "'; known layouts: " + JoinNames(KnownLayoutNames()));
            }
            scheme.devices.push_back(ControlScheme::DeviceRequirement{
                layout, reader.Bool(requirements[d], "isOptional", deviceWhere),
                reader.Bool(requirements[d], "isOR", deviceWhere)});
        }
        _schemes.push_back(std::move(scheme));
    }
}

ActionMap* ControlMap::TryFindMap(std::string_view name) const {
    const auto found = _mapsByName.find(name);
    return found == _mapsByName.end() ? nullptr : found->second;
}

ActionMap& ControlMap::FindMap(std::string_view name) const {
    if (ActionMap* map = TryFindMap(name)) {
        return *map;
    }
    std::vector<std::string> names;
    for (const auto& map : _maps) {
        names.push_back(map->Name());
    }
    throw ControlMapError("control map '" + _name + "' has no action map '" + std::string(name) +
                          "'; its maps: " + JoinNames(names));
}

InputAction* ControlMap::TryFindAction(std::string_view path) const {
    const std::size_t slash = path.find('/');
    if (slash != std::string_view::npos) {
        ActionMap* map = TryFindMap(path.substr(0, slash));
        return map != nullptr ? map->TryFindAction(path.substr(slash + 1)) : nullptr;
    }
    for (const auto& map : _maps) {
        if (InputAction* action = map->TryFindAction(path)) {
            return action;
        }
    }
    return nullptr;
}

InputAction& ControlMap::FindAction(std::string_view path) const {
    if (InputAction* action = TryFindAction(path)) {
        return *action;
    }
    const std::size_t slash = path.find('/');
    if (slash != std::string_view::npos) {
        return FindMap(path.substr(0, slash)).FindAction(path.substr(slash + 1));  // throws, naming the part
    }
    std::vector<std::string> names;
    for (const auto& map : _maps) {
        for (const auto& action : map->Actions()) {
            names.push_back(action->Describe());
        }
    }
    throw ControlMapError("control map '" + _name + "' has no action '" + std::string(path) +
                          "' in any map; its actions: " + JoinNames(names));
}

int ControlMap::FindControlSchemeIndex(std::string_view name) const {
    for (std::size_t i = 0; i < _schemes.size(); ++i) {
        if (EqualsIgnoringCase(_schemes[i].name, name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void ControlMap::Enable() {
    for (const auto& map : _maps) {
        map->Enable();
    }
}

void ControlMap::Disable() {
    for (const auto& map : _maps) {
        map->Disable();
    }
}

void ControlMap::Dispose() {
    if (_disposed) {
        return;
    }
    for (const auto& map : _maps) {
        for (const auto& action : map->Actions()) {
            action->Dispose();
        }
    }
    _disposed = true;
    if (_system != nullptr) {
        _system->Unregister(*this);
    }
}

void ControlMap::SetBindingMask(std::string_view group) {
    _bindingMask = std::string(group);
    for (const auto& map : _maps) {
        for (const auto& action : map->Actions()) {
            action->ApplyBindingMask(_bindingMask);
        }
    }
}

void ControlMap::ClearBindingMask() {
    _bindingMask.reset();
    for (const auto& map : _maps) {
        for (const auto& action : map->Actions()) {
            action->ApplyBindingMask(_bindingMask);
        }
    }
}

}  // namespace engine

/*
 * Turns a control map's JSON text into action maps, actions, bindings and schemes, then answers
 * lookups by name and passes enabling, binding masks and disposal down to the actions. The
 * constructor does the whole reading through Parse and registers with the input system afterwards.
 * Parse relies on a DocumentReader, which checks keys and types, moves strings out of the document
 * and raises ControlMapError with a JSON pointer. Within a map the actions come first, then the
 * bindings that name them, then the finishing of each action. UnknownKeys is a separate walk that
 * collects faults instead of stopping at one.
 */
#include "engine/input/ControlMap.h"

#include <array>
#include <memory_resource>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <unordered_map>

#include "engine/content/JsonReader.h"
#include "engine/input/ControlMapError.h"
#include "engine/input/ControlPath.h"
#include "engine/input/DeviceLayouts.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputText.h"

namespace engine {
namespace {

using nlohmann::json;

// The keys an object of the format may have, in the order the format writes them.
template <std::size_t N>
struct KeySet {
    // A key's position here is also its slot in the array that DocumentReader::Members returns, so
    // both must work from the same KeySet.
    std::array<std::string_view, N> keys;
    std::string_view what;  // "a binding", for messages

    /// The index of `key`, found while compiling.
    consteval std::size_t operator[](std::string_view key) const {
        for (std::size_t i = 0; i < N; ++i) {
            if (keys[i] == key) {
                return i;
            }
        }
        // Reached only for a key that is not in the list. A throw cannot be part of a constant
        // expression, so a mistyped name stops the build instead of reading a wrong slot.
        throw "not a key of this object";
    }
    // Gives N when the key is absent, which callers compare with the size of the list.
    [[nodiscard]] std::size_t Find(std::string_view key) const {
        std::size_t i = 0;
        while (i < N && keys[i] != key) {
            ++i;
        }
        return i;
    }
    [[nodiscard]] std::string Describe() const {
        std::string text = std::string(what) + " has only ";
        for (std::size_t i = 0; i < N; ++i) {
            text += i == 0 ? "\"" : ", \"";
            text += keys[i];
            text += '"';
        }
        return text;
    }
};

// The number in angle brackets must grow with the list: too many names do not compile, and too few
// leave empty views at the end, which Find would match against an empty key. Slots are looked up
// by name, so DocumentKeys["maps"] is 2, and reordering a list changes only the wording of
// messages.
constexpr KeySet<4> DocumentKeys{{"version", "name", "maps", "controlSchemes"}, "a control map"};
constexpr KeySet<4> MapKeys{{"name", "id", "actions", "bindings"}, "an action map"};
constexpr KeySet<7> ActionKeys{
    {"name", "type", "id", "expectedControlType", "processors", "interactions", "initialStateCheck"},
    "an action"};
constexpr KeySet<9> BindingKeys{{"name", "id", "path", "interactions", "processors", "groups", "action",
                                 "isComposite", "isPartOfComposite"},
                                "a binding"};
constexpr KeySet<3> SchemeKeys{{"name", "bindingGroup", "devices"}, "a control scheme"};
constexpr KeySet<3> DeviceKeys{{"devicePath", "isOptional", "isOR"}, "a device requirement"};

// Adds one list step to a pointer: "/maps/0" with "bindings" and 3 becomes "/maps/0/bindings/3".
// The list name is added as it stands, which suits the fixed names passed here; keys taken from
// the text go through AppendJsonPointerToken.
void AppendIndex(std::string& pointer, std::string_view list, std::size_t index) {
    pointer += '/';
    pointer += list;
    pointer += '/';
    pointer += std::to_string(index);
}

// Shared by ForEachUnknownKey and DocumentReader::Members, so both word the same fault alike.
template <std::size_t N>
std::pair<std::string, std::string> UnknownKey(const std::string& where, const std::string& key,
                                               const KeySet<N>& keys) {
    std::string pointer = where;
    AppendJsonPointerToken(pointer, key);
    return {std::move(pointer), "unknown key '" + key + "'; " + keys.Describe()};
}

// Walks the objects of the format that are there (whatever their other faults) and reports each
// key they should not have through report(pointer, reason), in document order.
template <class Report>
void ForEachUnknownKey(const json& document, Report&& report) {
    std::string where;
    const auto check = [&](const json& object, const auto& keys) {
        // False tells the caller not to descend. A value of the wrong type is passed over without
        // a report in this walk; DocumentReader::Members is what refuses it.
        if (!object.is_object()) {
            return false;
        }
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (keys.Find(it.key()) == keys.keys.size()) {
                const auto [pointer, reason] = UnknownKey(where, it.key(), keys);
                report(pointer, reason);
            }
        }
        return true;
    };
    const auto eachElement = [&](const json& object, std::string_view list, auto&& visit) {
        const auto found = object.find(list);
        if (found == object.end() || !found->is_array()) {
            return;
        }
        // One buffer holds the pointer for the whole walk, so it is cut back after each element.
        // From "/maps/0" (length 7) a step makes "/maps/0/actions/2", and the resize restores
        // "/maps/0" for the next one.
        const std::size_t length = where.size();
        for (std::size_t i = 0; i < found->size(); ++i) {
            AppendIndex(where, list, i);
            visit((*found)[i]);
            where.resize(length);
        }
    };
    if (!check(document, DocumentKeys)) {
        return;
    }
    eachElement(document, "maps", [&](const json& map) {
        if (check(map, MapKeys)) {
            eachElement(map, "actions", [&](const json& action) { check(action, ActionKeys); });
            eachElement(map, "bindings", [&](const json& binding) { check(binding, BindingKeys); });
        }
    });
    eachElement(document, "controlSchemes", [&](const json& scheme) {
        if (check(scheme, SchemeKeys)) {
            eachElement(scheme, "devices", [&](const json& device) { check(device, DeviceKeys); });
        }
    });
}

// Where a value of the document is, such as "/maps/0/bindings/3": the JSON pointer is made only
// when a message needs it, so reading a sound document builds none.
class Place {
public:
    Place() = default;  // the document itself
    // Keeps views of the list names, not copies, so the names must outlive the Place and its
    // copies in the reader's id table. The callers here pass string literals.
    Place(std::string_view list, std::size_t index) : _outerList(list), _outer(index) {}
    // Takes over only the first step of `outer`, since the format nests lists two deep. A Place
    // made from one that already has an inner step would lose that step.
    Place(const Place& outer, std::string_view list, std::size_t index)
        : _outerList(outer._outerList), _outer(outer._outer), _innerList(list), _inner(index) {}

    [[nodiscard]] std::string Pointer() const {
        std::string pointer;
        if (!_outerList.empty()) {
            AppendIndex(pointer, _outerList, _outer);
        }
        if (!_innerList.empty()) {
            AppendIndex(pointer, _innerList, _inner);
        }
        return pointer;
    }
    /// The pointer of its member `key`.
    [[nodiscard]] std::string Member(std::string_view key) const {
        std::string pointer = Pointer();
        AppendJsonPointerToken(pointer, key);
        return pointer;
    }

private:
    std::string_view _outerList;  // "maps", "controlSchemes", or empty for the document
    std::size_t _outer = 0;
    std::string_view _innerList;  // "actions", "bindings", "devices", or empty
    std::size_t _inner = 0;
};

// Reads the document's objects with checked keys and types; every failure names the JSON
// pointer. Each object's members are taken in one pass over them, and strings are moved out of
// the document, which is thrown away after reading.
class DocumentReader {
public:
    std::string mapName;  // the control map's "name", once known

    // The error carries the pointer and `what` separately beside the full text. For a map named
    // "Main" and the pointer "/maps/0" the text begins "control map 'Main': /maps/0: "; the name
    // is left out until it has been read, and so is an empty pointer.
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

    /// The members of the object at `at` in key order (nullptr for those left out); refuses any
    /// other key and a value that is no object.
    template <std::size_t N>
    std::array<json*, N> Members(json& object, const Place& at, const KeySet<N>& keys) const {
        if (!object.is_object()) {
            Fail(at.Pointer(),
                 "must be an object (" + std::string(keys.what) + "), not " + object.type_name());
        }
        // Value-initialised, so a key that never turns up stays nullptr. The pointers lead into
        // `object`, which has to outlive their use. A member written as null is different from a
        // missing one: its pointer is set, and the type checks then refuse it.
        std::array<json*, N> members{};
        for (auto it = object.begin(); it != object.end(); ++it) {
            const std::size_t index = keys.Find(it.key());
            if (index == N) {
                const auto [pointer, reason] = UnknownKey(at.Pointer(), it.key(), keys);
                Fail(pointer, reason);
            }
            members[index] = &it.value();
        }
        return members;
    }

    // String, Bool and Array take nullptr as "left out" and return a default, so a mandatory key
    // has to be checked here first. Only presence is tested; an empty string passes.
    void Require(const json* value, const Place& at, std::string_view key) const {
        if (value == nullptr) {
            Fail(at.Pointer(), "needs the key \"" + std::string(key) + "\"");
        }
    }

    std::string String(json* value, const Place& at, std::string_view key) const {
        if (value == nullptr) {
            return {};
        }
        if (!value->is_string()) {
            Fail(at.Member(key), std::string("must be a string, not ") + value->type_name());
        }
        // The document's own string is moved from, so each member should be read once; a second
        // read cannot count on finding the text.
        return std::move(*value->get_ptr<std::string*>());
    }

    std::string Name(json* value, const Place& at) const {
        Require(value, at, "name");
        std::string name = String(value, at, "name");
        // The trimming serves this test only: a name of nothing but spaces is refused, while "
        // Jump " is returned with its spaces.
        if (TrimSpaces(name).empty()) {
            Fail(at.Member("name"), "must not be empty");
        }
        return name;
    }

    bool Bool(const json* value, const Place& at, std::string_view key) const {
        if (value == nullptr) {
            return false;
        }
        if (!value->is_boolean()) {
            Fail(at.Member(key), std::string("must be true or false, not ") + value->type_name());
        }
        return *value->get_ptr<const bool*>();
    }

    // A missing list becomes the shared empty one, so callers loop zero times without testing for
    // nullptr. Nothing may be added through that reference, or the next missing list would show
    // it.
    json& Array(json* value, const Place& at, std::string_view key) {
        if (value == nullptr) {
            return _emptyArray;
        }
        if (!value->is_array()) {
            Fail(at.Member(key), std::string("must be an array, not ") + value->type_name());
        }
        return *value;
    }

    // Ids are optional, but two parts of the text with one id would be ambiguous. `id` must stay
    // where it is until the reading ends; `owner` is where the object that has it is.
    void Id(std::string_view id, const Place& owner) {
        if (id.empty()) {
            return;
        }
        // emplace leaves the first holder in place, so the message can name both: the repeat as
        // the error's pointer, the earlier one in the text. Maps, actions and bindings share this
        // table, and ids compare exactly, case included.
        const auto [found, added] = _ids.emplace(id, owner);
        if (!added) {
            Fail(owner.Member("id"), "repeats the id \"" + std::string(id) + "\" of " +
                                         found->second.Pointer() + "; give each its own");
        }
    }

    /// Room for `count` more ids, so that keeping them allocates once per map.
    void ExpectIds(std::size_t count) { _ids.reserve(_ids.size() + count); }

private:
    // The ids live as long as one reading: their nodes come from a pool that starts on the stack
    // (enough for a map of a hundred entries) and is freed at once.
    std::array<std::byte, 16384> _idBuffer;
    // Declaration order matters: members are destroyed in reverse, so the table goes before the
    // pool and the pool before its buffer. The pool takes no memory back while it lives, so
    // buckets outgrown by the table stay spent, which ExpectIds keeps down by reserving. Beyond
    // the buffer the pool turns to the default memory resource.
    std::pmr::monotonic_buffer_resource _idPool{_idBuffer.data(), _idBuffer.size()};
    std::pmr::unordered_map<std::string_view, Place> _ids{&_idPool};
    json _emptyArray = json::array();
};

}  // namespace

ControlMap::ControlMap(InputSystem& system, std::string_view jsonText) : _system(&system) {
    // If this throws, the destructor does not run, but the members filled so far are still
    // destroyed, so the maps already read are freed.
    Parse(jsonText);
    system.Register(*this);  // last: a throwing constructor leaves nothing registered
}

ControlMap::~ControlMap() {
    // Dispose does its own unregistering, and the flag keeps it from happening a second time here.
    if (!_disposed && _system != nullptr) {
        _system->Unregister(*this);
    }
}

// Suits a caller that wants the full list, since Members ends a reading at its first unknown key.
// An empty result means only that no unknown key was met; wrong types and missing keys are not
// looked at.
std::vector<ControlMapError> ControlMap::UnknownKeys(const nlohmann::json& document) {
    std::vector<ControlMapError> errors;
    ForEachUnknownKey(document, [&](const std::string& pointer, const std::string& reason) {
        errors.emplace_back("control map: " + pointer + ": " + reason, pointer, reason);
    });
    return errors;
}

// Fills _maps and _schemes directly, so the duplicate checks can use the ordinary lookups on what
// has been read so far. The reader lives for the whole call because its id table spans all maps.
void ControlMap::Parse(std::string_view jsonText) {
    DocumentReader reader;
    json document;
    if (std::optional<JsonReadError> refused = ReadJson(jsonText, document)) {
        reader.Fail(refused->pointer, refused->reason);
    }
    const Place top;
    const auto members = reader.Members(document, top, DocumentKeys);
    // Read before the version check, so that even a version message can name the control map.
    _name = reader.String(members[DocumentKeys["name"]], top, "name");
    reader.mapName = _name;
    // The version may be left out. If present it must be the integer 1: 1.0, "1" and null are all
    // refused.
    if (const json* version = members[DocumentKeys["version"]]) {
        if (!version->is_number_integer() || version->get<long long>() != 1) {
            reader.Fail("/version", "this input layer reads version 1, not " + version->dump());
        }
    }
    // Array alone would take a missing list as empty, as it does for "controlSchemes" further
    // down. An empty "maps" array is accepted.
    reader.Require(members[DocumentKeys["maps"]], top, "maps");
    json& maps = reader.Array(members[DocumentKeys["maps"]], top, "maps");
    _maps.reserve(maps.size());
    for (std::size_t m = 0; m < maps.size(); ++m) {
        const Place mapAt("maps", m);
        const auto mapMembers = reader.Members(maps[m], mapAt, MapKeys);
        std::string mapName = reader.Name(mapMembers[MapKeys["name"]], mapAt);
        if (TryFindMap(mapName) != nullptr) {
            reader.Fail(mapAt.Member("name"), "repeats the map name '" + mapName + "'");
        }
        std::string mapId = reader.String(mapMembers[MapKeys["id"]], mapAt, "id");
        // The constructor is private and only ControlMap is a friend, so std::make_unique could
        // not call it.
        std::unique_ptr<ActionMap> map(new ActionMap(*this, std::move(mapName), std::move(mapId)));
        // Passes the map's own id, because the reader keeps a view of it. The ActionMap is on the
        // heap and stays at its address when the pointer moves into _maps.
        reader.Id(map->Id(), mapAt);
        _mapsByName.emplace(map->Name(), map.get());
        // Taken before the push_back below empties `map`; from then on _maps owns the object.
        ActionMap* const building = map.get();
        _maps.push_back(std::move(map));

        json& actions = reader.Array(mapMembers[MapKeys["actions"]], mapAt, "actions");
        json& bindings = reader.Array(mapMembers[MapKeys["bindings"]], mapAt, "bindings");
        reader.ExpectIds(actions.size() + bindings.size());
        building->_actions.reserve(actions.size());
        for (std::size_t a = 0; a < actions.size(); ++a) {
            const Place at(mapAt, "actions", a);
            const auto fields = reader.Members(actions[a], at, ActionKeys);
            const std::string actionName = reader.Name(fields[ActionKeys["name"]], at);
            // Case is ignored, so "jump" after "Jump" is a repeat. Because of this check AddAction
            // will find the name free, and its result can be ignored.
            if (building->TryFindAction(actionName) != nullptr) {
                reader.Fail(at.Member("name"),
                            "repeats the action name '" + actionName + "' of map '" + building->Name() + "'");
            }
            std::string actionId = reader.String(fields[ActionKeys["id"]], at, "id");
            // Needed because String would turn a missing type into an empty one.
            reader.Require(fields[ActionKeys["type"]], at, "type");
            const std::string type = reader.String(fields[ActionKeys["type"]], at, "type");
            std::string expected =
                reader.String(fields[ActionKeys["expectedControlType"]], at, "expectedControlType");
            const std::string processors = reader.String(fields[ActionKeys["processors"]], at, "processors");
            const std::string interactions =
                reader.String(fields[ActionKeys["interactions"]], at, "interactions");
            const bool initialStateCheck =
                reader.Bool(fields[ActionKeys["initialStateCheck"]], at, "initialStateCheck");
            std::unique_ptr<InputAction> action;
            // An std::invalid_argument from the constructor is turned into a ControlMapError that
            // adds the action's name and its place in the text.
            try {
                action.reset(new InputAction(*building, actionName, std::move(actionId), type,
                                             std::move(expected), processors, interactions,
                                             initialStateCheck));
            } catch (const std::invalid_argument& error) {
                reader.Fail(at.Pointer(), "action '" + actionName + "': " + error.what());
            }
            reader.Id(action->Id(), at);
            building->AddAction(std::move(action));
        }

        // Reserved, so the ids the reader keeps stay where they are.
        building->_bindings.reserve(bindings.size());
        // This pass only fills the records. Joining them to actions waits until all are in,
        // because a composite's head is handed over together with the whole list that holds its
        // parts.
        for (std::size_t b = 0; b < bindings.size(); ++b) {
            const Place at(mapAt, "bindings", b);
            const auto fields = reader.Members(bindings[b], at, BindingKeys);
            ActionBinding& binding = building->_bindings.emplace_back();
            binding.name = reader.String(fields[BindingKeys["name"]], at, "name");
            binding.id = reader.String(fields[BindingKeys["id"]], at, "id");
            reader.Id(binding.id, at);
            reader.Require(fields[BindingKeys["path"]], at, "path");
            binding.path = reader.String(fields[BindingKeys["path"]], at, "path");
            binding.interactions = reader.String(fields[BindingKeys["interactions"]], at, "interactions");
            binding.processors = reader.String(fields[BindingKeys["processors"]], at, "processors");
            binding.groups = reader.String(fields[BindingKeys["groups"]], at, "groups");
            reader.Require(fields[BindingKeys["action"]], at, "action");
            binding.action = reader.String(fields[BindingKeys["action"]], at, "action");
            binding.isComposite = reader.Bool(fields[BindingKeys["isComposite"]], at, "isComposite");
            binding.isPartOfComposite =
                reader.Bool(fields[BindingKeys["isPartOfComposite"]], at, "isPartOfComposite");
            // The next loop treats a binding as plain, head or part, so a record must not claim
            // two of these roles.
            if (binding.isComposite && binding.isPartOfComposite) {
                reader.Fail(at.Pointer(), "cannot be both a composite and a part of one");
            }
        }
        // The loop header has no step because each branch moves b itself. With a head at 0, its
        // parts at 1 to 4 and a plain binding at 5, b takes the values 0, 5 and 6.
        for (std::size_t b = 0; b < building->_bindings.size();) {
            const ActionBinding& binding = building->_bindings[b];
            const Place at(mapAt, "bindings", b);
            // Messages are made only when something fails.
            const auto label = [&] {
                return "binding '" + binding.path + "' of action '" + binding.action + "'";
            };
            // Parts behind a head are stepped over together with it further down. One met here
            // therefore opens the list or follows a plain binding.
            if (binding.isPartOfComposite) {
                reader.Fail(at.Pointer(),
                            label() +
                                " is a composite part with no composite before it; put it right after "
                                "its composite binding (isComposite true) or another of its parts");
            }
            // Actions are looked up in this map only, so a binding cannot feed an action of
            // another map. All of the map's actions exist by now, whatever the order of the two
            // lists in the text.
            InputAction* action = building->TryFindAction(binding.action);
            if (action == nullptr) {
                std::vector<std::string> names;
                for (const auto& candidate : building->_actions) {
                    names.push_back(candidate->Name());
                }
                reader.Fail(at.Pointer(), label() + " feeds action '" + binding.action + "', which map '" +
                                              building->Name() +
                                              "' does not define; its actions: " + JoinNames(names));
            }
            try {
                if (binding.isComposite) {
                    action->AddCompositeBinding(b, building->_bindings, *_system);
                    ++b;
                    // The run ends at the first binding not marked as a part, so a second head
                    // directly behind starts a composite of its own.
                    while (b < building->_bindings.size() && building->_bindings[b].isPartOfComposite) {
                        ++b;
                    }
                } else {
                    action->AddPlainBinding(b, binding, *_system);
                    ++b;
                }
            } catch (const std::invalid_argument& error) {
                reader.Fail(at.Pointer(), label() + ": " + error.what());
            }
        }
        // Waits until all bindings of the map are joined, since those of one action may be
        // scattered over the list.
        for (std::size_t a = 0; a < building->_actions.size(); ++a) {
            try {
                building->_actions[a]->FinishBuilding();
            } catch (const std::invalid_argument& error) {
                reader.Fail(Place(mapAt, "actions", a).Pointer(),
                            "action '" + building->_actions[a]->Name() + "': " + error.what());
            }
        }
    }

    json& schemes = reader.Array(members[DocumentKeys["controlSchemes"]], top, "controlSchemes");
    for (std::size_t s = 0; s < schemes.size(); ++s) {
        const Place schemeAt("controlSchemes", s);
        const auto fields = reader.Members(schemes[s], schemeAt, SchemeKeys);
        ControlScheme scheme;
        scheme.name = reader.Name(fields[SchemeKeys["name"]], schemeAt);
        // The new scheme enters _schemes only at the end of this pass, so it cannot match itself.
        // Case is ignored.
        if (FindControlSchemeIndex(scheme.name) >= 0) {
            reader.Fail(schemeAt.Member("name"), "repeats the scheme name '" + scheme.name + "'");
        }
        scheme.bindingGroup = reader.String(fields[SchemeKeys["bindingGroup"]], schemeAt, "bindingGroup");
        // A scheme "Gamepad" with a missing or empty bindingGroup gets the group "Gamepad".
        if (scheme.bindingGroup.empty()) {
            scheme.bindingGroup = scheme.name;
        }
        json& requirements = reader.Array(fields[SchemeKeys["devices"]], schemeAt, "devices");
        for (std::size_t d = 0; d < requirements.size(); ++d) {
            const Place at(schemeAt, "devices", d);
            const auto device = reader.Members(requirements[d], at, DeviceKeys);
            reader.Require(device[DeviceKeys["devicePath"]], at, "devicePath");
            const std::string devicePath = reader.String(device[DeviceKeys["devicePath"]], at, "devicePath");
            // Strips the brackets: "<Keyboard>" has 10 characters, so substr(1, 8) gives
            // "Keyboard". "<>" fails the size test and, like text without brackets, yields an
            // empty layout, which is refused next.
            const std::string layout =
                devicePath.size() > 2 && devicePath.front() == '<' && devicePath.back() == '>'
                    ? devicePath.substr(1, devicePath.size() - 2)
                    : std::string();
            if (layout.empty()) {
                reader.Fail(at.Member("devicePath"),
                            "'" + devicePath + "' must be a layout in angle brackets, as in \"<Keyboard>\"");
            }
            if (!IsKnownLayout(layout)) {
                reader.Fail(at.Member("devicePath"),
                            "names the unknown device layout '" + layout +
                                "'; known layouts: " + JoinNames(KnownLayoutNames()));
            }
            scheme.devices.push_back(ControlScheme::DeviceRequirement{
                layout, reader.Bool(device[DeviceKeys["isOptional"]], at, "isOptional"),
                reader.Bool(device[DeviceKeys["isOR"]], at, "isOR")});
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

// Only the first slash divides: "Player/Jump" asks the map "Player" for "Jump" and no other map.
// Without a slash the maps are asked in text order and the first match wins, so a name used in two
// maps gives the earlier map's action.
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
    // The failed lookup is repeated through the throwing versions, so the message tells whether
    // the map or the action is unknown and lists the names at that level.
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

// Gives the scheme's position in text order, or -1 when there is none. Parse also calls it while
// _schemes is still growing.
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

// Further calls do nothing. The actions are disposed before the instance is unregistered, and the
// map and action objects themselves stay allocated until destruction, so pointers from earlier
// lookups do not dangle yet.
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
    // Stores a copy, so `group` need not outlive the call. The new mask replaces the previous one
    // and goes to the actions of all maps, enabled or not.
    _bindingMask = std::string(group);
    for (const auto& map : _maps) {
        for (const auto& action : map->Actions()) {
            action->ApplyBindingMask(_bindingMask);
        }
    }
}

void ControlMap::ClearBindingMask() {
    // Reset before the loop, because the loop hands this same member to each action.
    _bindingMask.reset();
    for (const auto& map : _maps) {
        for (const auto& action : map->Actions()) {
            action->ApplyBindingMask(_bindingMask);
        }
    }
}

}  // namespace engine

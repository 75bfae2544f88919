/*
 * Turns a scene or template document into flat lists of objects, components and field values, with
 * template instances expanded in place. The parser looks up the document, measures its expansion
 * and then recurses: LayoutFile sends each entry to LayoutObject or LayoutInstance, and the latter
 * calls LayoutFile for its template before it applies the instance's own values and overrides.
 * Each laid-out file gets a scope from ids to targets, and Resolve follows slash-separated paths
 * through the scopes. Errors are collected and layout goes on where it can, so one pass may report
 * several.
 */
#include "engine/content/Blueprint.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/content/ContentLibrary.h"
#include "engine/content/TemplateExpansion.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/FieldRange.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

using Json = nlohmann::json;

// A growing std::vector copies its elements when a move might throw and a copy is possible.
// Copying here would duplicate every object's components and their fields.
static_assert(std::is_nothrow_move_constructible_v<Blueprint::Object>,
              "the list of objects moves its objects as it grows");

namespace {

// An object's layer: one of the physics world's 32.
constexpr FieldRange LayerRange = FieldRange::From(0, 31);

}  // namespace

/// Walks a scene or template document into a Blueprint, expanding template instances.
class BlueprintParser {
public:
    // Only references are kept, so all four arguments must outlive the parser. Blueprint::Parse
    // meets this by using it as a temporary within one statement.
    BlueprintParser(Blueprint& blueprint, const ContentLibrary& library, const TypeRegistry& types,
                    std::vector<ContentError>& errors)
        : _blueprint(blueprint), _library(library), _types(types), _errors(errors) {}

    void Parse(std::string_view path, std::string_view kind) {
        // The document itself takes file index 0, which the LayoutFile call below passes.
        // Templates met later get their indices from FileIndex.
        _blueprint._files.emplace_back(path);
        const ContentLibrary::DocumentLookup lookup = _library.FindDocument(path, kind, _errors);
        if (lookup.document == nullptr) {
            _errors.push_back(ContentError{std::string(path), "", lookup.problem});
            return;
        }
        const bool isTemplate = kind == "template";
        // Sized first, so that a file that would expand beyond the limits is refused before
        // anything is made.
        const std::optional<std::size_t> objects =
            TemplateExpansion(_library).Measure(path, lookup, isTemplate, _errors);
        // The measuring step was given the error list, so nothing is added here. The blueprint
        // then holds its file name and no objects.
        if (!objects) {
            return;
        }
        _blueprint._objects.reserve(*objects);
        // The last -1 means that the roots of this file have no parent. For an instance,
        // LayoutInstance passes the parent read from its entry instead.
        LayoutFile(0, *lookup.document, isTemplate, -1);
    }

private:
    // Lays out the objects of one file and returns the scope of its ids. The roots of the file
    // get `rootParent` as their parent.
    int LayoutFile(int file, const Json& document, bool isTemplate, int rootParent) {
        // Every layout of a file makes a new scope, so a template used twice has two and the ids
        // of its instances don't clash. The scope is kept as an index, not a reference, because
        // nested calls add to the list and may move it.
        const int scope = static_cast<int>(_blueprint._scopes.size());
        _blueprint._scopes.push_back(Blueprint::Scope{file, {}});
        // A fresh context per file makes errors inside a template name the template's file, not
        // the file that uses it.
        FieldReadContext context(_types, _library, _errors);
        context.SetFile(_blueprint._files[static_cast<std::size_t>(file)]);
        static constexpr std::array<std::string_view, 2> Keys{"kind", "objects"};
        context.CheckKeys(document, Keys);
        auto inObjects = context.Enter("objects");
        const auto objects = document.find("objects");
        // A missing list is reported as a JSON null. The scope returned is empty but valid, so the
        // caller can still use its index.
        if (objects == document.end() || !objects->is_array()) {
            context.Expected("a list of objects", objects == document.end() ? Json() : *objects);
            return scope;
        }
        // Counts the entries only. Component ids go into the same map and may make it grow
        // further.
        _blueprint._scopes[static_cast<std::size_t>(scope)].ids.reserve(objects->size());
        if (isTemplate && objects->empty()) {
            context.Error("a template has exactly one root object; this one has no objects");
        }
        for (std::size_t i = 0; i < objects->size(); ++i) {
            auto inEntry = context.Enter(i);
            const Json& entry = (*objects)[i];
            // A malformed entry is skipped and the rest are still laid out. Indices remain those
            // of the document, so later errors and places still point at the right entry.
            if (!entry.is_object()) {
                context.Expected("an object {\"id\": ...}", entry);
                continue;
            }
            const Place place{*objects, i, file, scope, isTemplate, rootParent};
            // The presence of the key alone decides. A "template" that isn't a string still goes
            // to LayoutInstance, which reports it.
            if (entry.contains("template")) {
                LayoutInstance(context, place);
            } else {
                LayoutObject(context, place);
            }
        }
        return scope;
    }

    // The entry being laid out: entry `index` of a file's `objects`.
    struct Place {
        // Refers to the document's own list, so a Place is meant for the duration of one entry's
        // layout.
        const Json& objects;
        std::size_t index;
        int file;
        int scope;
        bool isTemplate;
        int rootParent;  // the parent of the file's roots
    };

    // The parent of the entry, written as `found` (nullptr: none).
    int ReadParent(FieldReadContext& context, const Place& place, const Json* found) {
        // A template's root hangs under the parent given by the instance that uses it. The errors
        // below return the same fallback, so the entry is still laid out and problems further on
        // can be found.
        if (place.isTemplate && place.index == 0) {
            if (found != nullptr) {
                auto inParent = context.Enter("parent");
                context.Error("the first object of a template is its root and has no \"parent\"");
            }
            return place.rootParent;
        }
        if (found == nullptr) {
            if (place.isTemplate) {
                context.Error("a template has one root: every object after the first needs a \"parent\"");
            }
            return place.rootParent;
        }
        auto inParent = context.Enter("parent");
        if (!found->is_string()) {
            context.Expected("the id of an earlier object", *found);
            return place.rootParent;
        }
        const std::string& path = found->get_ref<const std::string&>();
        std::string problem;
        // The scope holds only the ids declared so far, and an entry declares its own after this
        // call. A parent therefore has a lower object index than its child, and an object can't be
        // its own parent. A path such as "car/door" attaches the entry to an object inside an
        // earlier instance.
        const std::optional<Blueprint::Target> target = _blueprint.Resolve(place.scope, path, problem);
        if (!target) {
            context.Error(IsDeclaredAfter(place.objects, place.index, path)
                              ? "parent '" + path +
                                    "' is listed after this object: list parents before children"
                              : problem);
            return place.rootParent;
        }
        // A component target also carries its owner's object index, so without this test the entry
        // would silently hang under the owner.
        if (target->component >= 0) {
            context.Error("'" + path + "' is a component; a parent is an object");
            return place.rootParent;
        }
        return target->object;
    }

    // Whether an entry after `index` has the id `id`; looked at only to explain a missing parent.
    static bool IsDeclaredAfter(const Json& objects, std::size_t index, std::string_view id) {
        // Starts at the entry itself, so an object that names itself as parent gets the same
        // message. The path is compared whole: one like "car/door" matches no valid id, and the
        // problem from Resolve is reported instead.
        for (std::size_t i = index; i < objects.size(); ++i) {
            const Json& entry = objects[i];
            if (const auto found = entry.is_object() ? entry.find("id") : entry.end();
                found != entry.end() && found->is_string() && found->get_ref<const std::string&>() == id) {
                return true;
            }
        }
        return false;
    }

    // The entry's id, written as `found` (nullptr: none); a view into the document.
    static std::optional<std::string_view> ReadId(FieldReadContext& context, const Json* found) {
        auto inId = context.Enter("id");
        // An empty string counts as no id. The caller still lays out its object or component, but
        // no reference can reach it.
        if (found == nullptr || !found->is_string() || found->get_ref<const std::string&>().empty()) {
            context.Expected("an id string, unique in the file", found == nullptr ? Json() : *found);
            return std::nullopt;
        }
        const std::string_view id = found->get_ref<const std::string&>();
        if (id.find('/') != std::string_view::npos) {
            context.Error("ids have no '/': it separates the ids of template instances in references");
            return std::nullopt;
        }
        return id;
    }

    // Objects, components and instances share one map per scope, so a component can't reuse an
    // object's id. emplace leaves an existing entry alone: after a duplicate, references still
    // lead to the first holder.
    void Declare(FieldReadContext& context, int scope, std::string_view id, Blueprint::Target target) {
        auto& ids = _blueprint._scopes[static_cast<std::size_t>(scope)].ids;
        if (!ids.emplace(id, target).second) {
            auto inId = context.Enter("id");
            context.Error("duplicate id '" + std::string(id) + "': ids are unique in a file");
        }
    }

    // Reads `found` (nullptr: not written, the value stays), the value of `key`, which must
    // outlive the read; a number outside `range` is reported.
    template <class F>
    static void ReadValue(FieldReadContext& context, const Json* found, std::string_view key, F& value,
                          const FieldRange* range = nullptr) {
        if (found != nullptr) {
            auto inKey = context.Enter(key);
            // The range is checked only if reading added no error, so a value of the wrong type
            // isn't reported a second time as out of range.
            const std::size_t problemsBefore = context.ErrorCount();
            FieldCodec<F>::Read(*found, value, context);
            if (range != nullptr && context.ErrorCount() == problemsBefore) {
                range->Check(*found, context);
            }
        }
    }

    // Looks the key up by name, for overrides, whose keys aren't gathered in an array. The entry
    // must already be known to be an object. A missing key leaves `value` as it was.
    template <class F>
    static void ReadKey(FieldReadContext& context, const Json& entry, const char* key, F& value) {
        const auto found = entry.find(key);
        ReadValue(context, found == entry.end() ? nullptr : &*found, key, value);
    }

    // Parts that aren't written keep what the object has. For an instance that is the template
    // root's transform, so an entry with only "position" moves the root and keeps its rotation and
    // scale.
    static void ReadTransform(FieldReadContext& context, const Json* found, Blueprint::Object& object) {
        if (found == nullptr) {
            return;
        }
        auto inTransform = context.Enter("transform");
        if (!found->is_object()) {
            context.Expected(
                "a transform {\"position\": [x, y, z], \"rotation\": [x, y, z], \"scale\": [x, y, z]}",
                *found);
            return;
        }
        static constexpr std::array<std::string_view, 3> Keys{"position", "rotation", "scale"};
        std::array<const Json*, Keys.size()> at{};
        // Fills `at` in the order of `Keys`, with nullptr for a key that isn't written. The reads
        // below depend on the matching indices.
        context.CheckKeys(*found, Keys, at);
        ReadValue(context, at[0], Keys[0], object.position);
        ReadValue(context, at[1], Keys[1], object.rotation);
        ReadValue(context, at[2], Keys[2], object.scale);
    }

    // Adds the value of every field of `fields` to `component`, replacing earlier values of
    // the same field (a template's own values, when an override sets them again). `entry` and
    // `slot` place the values (see Blueprint::Field).
    void ReadFields(FieldReadContext& context, const Json& fields, Blueprint::Component& component, int file,
                    int scope, std::size_t entry, std::size_t slot, bool inOverride) {
        auto inFields = context.Enter("fields");
        if (!fields.is_object()) {
            context.Expected("an object of field values {\"name\": value}", fields);
            return;
        }
        // An upper bound: fields that replace earlier values need no new room.
        component.fields.reserve(component.fields.size() + fields.size());
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            const FieldInfo* field = component.type->FindField(it.key());
            // An unknown name costs only that field; the others are still read. The list of names
            // for the message is built here, on the error path alone.
            if (field == nullptr) {
                auto inField = context.Enter(it.key());
                std::vector<std::string> names;
                for (const FieldInfo* candidate : component.type->AllFields()) {
                    names.push_back(candidate->Name());
                }
                context.Error(
                    FieldReadContext::UnknownName("field of " + component.type->Name(), it.key(), names));
                continue;
            }
            // Only the address of the JSON value is stored, so the document must outlive the use
            // of the blueprint. `file` and `scope` belong to the writer: a value from an override
            // carries those of the file holding the instance, not those of the template.
            const Blueprint::Field value{field, &it.value(), file, scope, entry, slot, inOverride, it.key()};
            auto same =
                std::find_if(component.fields.begin(), component.fields.end(),
                             [&](const Blueprint::Field& existing) { return existing.field == field; });
            // Replacing keeps the field's position in the list and leaves _fieldCount alone, so a
            // field set in a template and overridden twice counts once.
            if (same != component.fields.end()) {
                *same = value;
            } else {
                component.fields.push_back(value);
                ++_blueprint._fieldCount;
            }
        }
    }

    // A registered component type; `creatable`: one content can make (not abstract).
    const TypeInfo* ReadComponentType(FieldReadContext& context, const Json& name, bool creatable) {
        if (!name.is_string()) {
            context.Expected("a component type name", name);
            return nullptr;
        }
        const TypeInfo* type = _types.Find(name.get_ref<const std::string&>());
        // With `creatable` false an abstract type passes: an override may name a base type, and
        // ApplyOverride then takes the first component that is one.
        if (type == nullptr || type->Kind() != TypeKind::Component || (creatable && type->IsAbstract())) {
            if (_componentTypes.empty()) {
                _componentTypes = codec::ComponentTypeNames(_types);
            }
            context.Error(
                FieldReadContext::UnknownName("type", name.get_ref<const std::string&>(), _componentTypes));
            return nullptr;
        }
        return type;
    }

    void LayoutObject(FieldReadContext& context, const Place& place) {
        // The enumerators index both `Keys` and `at`, so a key added to one list must go at the
        // same position in the other.
        enum Key { Id, Name, Parent, Active, Layer, Tag, Transform, Components };
        static constexpr std::array<std::string_view, 8> Keys{"id",    "name", "parent",    "active",
                                                              "layer", "tag",  "transform", "components"};
        std::array<const Json*, Keys.size()> at{};
        context.CheckKeys(place.objects[place.index], Keys, at);
        const std::optional<std::string_view> id = ReadId(context, at[Id]);
        const int parent = ReadParent(context, place, at[Parent]);
        const int index = static_cast<int>(_blueprint._objects.size());
        // The reference stays valid to the end of the function, because laying out components adds
        // no objects.
        Blueprint::Object& object = _blueprint._objects.emplace_back();
        object.parent = parent;
        if (at[Name] != nullptr) {
            ReadValue(context, at[Name], Keys[Name], object.name);
        } else {
            // The id serves as the name when none is written. If the id was refused too, the name
            // is empty.
            object.name = id.value_or("");
        }
        ReadValue(context, at[Active], Keys[Active], object.active);
        ReadValue(context, at[Layer], Keys[Layer], object.layer, &LayerRange);
        ReadValue(context, at[Tag], Keys[Tag], object.tag);
        ReadTransform(context, at[Transform], object);
        if (id) {
            // The two -1 values say that the id names neither a component nor an instance, so
            // Resolve can end here but can't step further in.
            Declare(context, place.scope, *id, Blueprint::Target{index, -1, -1});
        }
        if (const Json* components = at[Components]) {
            auto inComponents = context.Enter("components");
            if (!components->is_array()) {
                context.Expected("a list of components", *components);
            } else {
                object.components.reserve(components->size());
                // A component that fails is left out and the loop goes on, so the object can end
                // up with fewer components than the list has entries.
                for (std::size_t c = 0; c < components->size(); ++c) {
                    auto inComponent = context.Enter(c);
                    LayoutComponent(context, (*components)[c], place, c, index, object);
                }
            }
        }
    }

    void LayoutComponent(FieldReadContext& context, const Json& entry, const Place& place, std::size_t slot,
                         int objectIndex, Blueprint::Object& object) {
        if (!entry.is_object()) {
            context.Expected("a component {\"type\": \"TypeName\", \"fields\": {...}}", entry);
            return;
        }
        enum Key { Type, Id, Enabled, Fields };
        static constexpr std::array<std::string_view, 4> Keys{"type", "id", "enabled", "fields"};
        std::array<const Json*, Keys.size()> at{};
        context.CheckKeys(entry, Keys, at);
        Blueprint::Component component;
        component.file = place.file;
        component.entry = place.index;
        // The slot is the position in the document, not in object.components. If the second of
        // three entries has an unknown type, the third has slot 2 but component index 1.
        component.slot = slot;
        {
            auto inType = context.Enter("type");
            component.type = at[Type] == nullptr ? nullptr : ReadComponentType(context, *at[Type], true);
            if (at[Type] == nullptr) {
                context.Error("a component needs its \"type\"");
            }
        }
        // Without a type there are no fields to match names against, so the rest of the entry
        // isn't read and its id isn't declared.
        if (component.type == nullptr) {
            return;
        }
        ReadValue(context, at[Enabled], Keys[Enabled], component.enabled);
        if (at[Fields] != nullptr) {
            ReadFields(context, *at[Fields], component, place.file, place.scope, place.index, slot, false);
        }
        object.components.push_back(std::move(component));
        ++_blueprint._componentCount;
        // Comes after the push, when the component's index is the size minus 1. A component's id
        // is optional, so a missing one is no error, unlike an object's.
        if (at[Id] != nullptr) {
            if (const std::optional<std::string_view> id = ReadId(context, at[Id])) {
                Declare(context, place.scope, *id,
                        Blueprint::Target{objectIndex, static_cast<int>(object.components.size()) - 1, -1});
            }
        }
    }

    // An instance adds no object of its own: the template's root stands for it. The template is
    // laid out first, then the entry's values overwrite the root's, and the overrides come last.
    // An override that names the root therefore wins over the entry's own "name" or "active".
    void LayoutInstance(FieldReadContext& context, const Place& place) {
        enum Key { Id, Template, Name, Parent, Active, Transform, Overrides };
        // "layer" and "tag" aren't accepted here, so the root's come from the template.
        static constexpr std::array<std::string_view, 7> Keys{"id",     "template",  "name",     "parent",
                                                              "active", "transform", "overrides"};
        std::array<const Json*, Keys.size()> at{};
        context.CheckKeys(place.objects[place.index], Keys, at);
        const std::optional<std::string_view> id = ReadId(context, at[Id]);
        const int parent = ReadParent(context, place, at[Parent]);
        // Not null: LayoutFile sends an entry here only when it contains "template".
        const Json& pathValue = *at[Template];
        // The lambda keeps the "template" position to the lookup alone. Both of its failures come
        // back without a document, so the single test below handles them.
        const ContentLibrary::DocumentLookup lookup = [&] {
            auto inTemplate = context.Enter("template");
            if (!pathValue.is_string()) {
                context.Expected("the content path of a template", pathValue);
                return ContentLibrary::DocumentLookup{};
            }
            const std::string& path = pathValue.get_ref<const std::string&>();
            ContentLibrary::DocumentLookup found = _library.FindDocument(path, "template", _errors);
            if (found.document == nullptr) {
                context.Error(found.problem);
            }
            return found;
        }();
        // The id stays undeclared here, so later references to this instance are reported as well.
        if (lookup.document == nullptr) {
            return;
        }
        const std::string& path = pathValue.get_ref<const std::string&>();
        if (_nesting == MaxTemplateNesting) {
            // The file was measured before, so this never happens; a guard against recursing on.
            context.Error("templates nest more than " + std::to_string(MaxTemplateNesting) + " deep");
            return;
        }
        // The next free index becomes the root's. With 5 objects present, a template of three
        // plain objects fills 5, 6 and 7, and its root is object 5.
        const std::size_t first = _blueprint._objects.size();
        ++_nesting;
        const int instanceScope = LayoutFile(FileIndex(path), *lookup.document, true, parent);
        --_nesting;
        if (_blueprint._objects.size() == first) {
            return;  // the template has no root; reported in its own file
        }
        // Taken only after the template is laid out, since adding objects can move the list. The
        // overrides below add none.
        Blueprint::Object& root = _blueprint._objects[first];
        ReadValue(context, at[Name], Keys[Name], root.name);
        ReadValue(context, at[Active], Keys[Active], root.active);
        ReadTransform(context, at[Transform], root);
        if (id) {
            // The scope in the third place is what lets Resolve step inside: for an instance
            // "car", "car" gives the root and "car/door" is looked up among the template's ids.
            Declare(context, place.scope, *id, Blueprint::Target{static_cast<int>(first), -1, instanceScope});
        }
        if (const Json* overrides = at[Overrides]) {
            auto inOverrides = context.Enter("overrides");
            if (!overrides->is_array()) {
                context.Expected("a list of overrides", *overrides);
                return;
            }
            // Applied in list order, so when two overrides set the same field the later one holds.
            for (std::size_t k = 0; k < overrides->size(); ++k) {
                auto inOverride = context.Enter(k);
                ApplyOverride(context, (*overrides)[k], place.index, k, place.file, place.scope,
                              instanceScope);
            }
        }
    }

    // {"object": "idInTemplate", "active": false, "name": "..."} or
    // {"object": "idInTemplate", "component": "Type", "enabled": true, "fields": {...}}
    void ApplyOverride(FieldReadContext& context, const Json& entry, std::size_t entryIndex, std::size_t slot,
                       int file, int scope, int instanceScope) {
        if (!entry.is_object()) {
            context.Expected("an override {\"object\": \"id\", ...}", entry);
            return;
        }
        static constexpr std::array<std::string_view, 6> Keys{"object", "component", "enabled",
                                                              "active", "name",      "fields"};
        context.CheckKeys(entry, Keys);
        const auto objectPath = entry.find("object");
        std::optional<Blueprint::Target> target;
        {
            auto inObject = context.Enter("object");
            if (objectPath == entry.end() || !objectPath->is_string()) {
                context.Expected("the id of an object inside the template",
                                 objectPath == entry.end() ? Json() : *objectPath);
                return;
            }
            std::string problem;
            // Looked up among the template's ids, with slashes reaching into instances nested in
            // it. The final true marks the reference as coming from outside, so the message names
            // the template file and not "this file".
            target =
                _blueprint.Resolve(instanceScope, objectPath->get_ref<const std::string&>(), problem, true);
            if (!target) {
                context.Error(problem);
                return;
            }
        }
        // The id may name a component. Its target still holds the owner's index, so "name" and
        // "active" then apply to the owning object.
        Blueprint::Object& object = _blueprint._objects[static_cast<std::size_t>(target->object)];
        ReadKey(context, entry, "name", object.name);
        ReadKey(context, entry, "active", object.active);
        int componentIndex = target->component;
        if (const auto componentName = entry.find("component"); componentName != entry.end()) {
            auto inComponent = context.Enter("component");
            const TypeInfo* type = ReadComponentType(context, *componentName, false);
            if (type == nullptr) {
                return;
            }
            // Drops a component chosen through the id: when "component" is written, the search by
            // type alone decides.
            componentIndex = -1;
            // The loop stops at the first match, so this list may be partial then. It is used only
            // when nothing matched, and by that time it is complete.
            std::string present;
            for (std::size_t c = 0; c < object.components.size() && componentIndex < 0; ++c) {
                if (object.components[c].type->IsA(*type)) {
                    componentIndex = static_cast<int>(c);
                }
                present += (c == 0 ? "" : ", ") + object.components[c].type->Name();
            }
            if (componentIndex < 0) {
                context.Error("'" + objectPath->get<std::string>() + "' has no " + type->Name() +
                              " component (it has: " + (present.empty() ? "none" : present) + ")");
                return;
            }
        }
        // An override with just "name" or "active" needs no component. Both have already been
        // applied at this point, even when the test below reports an error.
        const bool wantsComponent = entry.contains("fields") || entry.contains("enabled");
        if (wantsComponent && componentIndex < 0) {
            context.Error("name the \"component\" whose fields or enabled flag this override sets");
            return;
        }
        if (componentIndex >= 0) {
            Blueprint::Component& component = object.components[static_cast<std::size_t>(componentIndex)];
            ReadKey(context, entry, "enabled", component.enabled);
            if (const auto fields = entry.find("fields"); fields != entry.end()) {
                // Uses the ReadFields of ordinary components, so an overridden value replaces the
                // template's and a field the template left out is added. Fields that aren't named
                // here stay as they were.
                ReadFields(context, *fields, component, file, scope, entryIndex, slot, true);
            }
        }
    }

    // Each path is stored once, so instances of one template share a file index although each has
    // its own scope. Entries are only appended, so an index given out earlier stays right.
    int FileIndex(const std::string& path) {
        auto& files = _blueprint._files;
        const auto found = std::find(files.begin(), files.end(), path);
        if (found != files.end()) {
            return static_cast<int>(found - files.begin());
        }
        files.push_back(path);
        return static_cast<int>(files.size()) - 1;
    }

    Blueprint& _blueprint;
    const ContentLibrary& _library;
    const TypeRegistry& _types;
    // Shared with each file's read context, so errors from nested templates join the same list in
    // the order they are found.
    std::vector<ContentError>& _errors;

    std::vector<std::string> _componentTypes;  // for suggestions, made on the first unknown type
    std::size_t _nesting = 0;                  // template instances being laid out
};

// Returns a blueprint even when parsing fails, possibly empty or partial. Failure shows only as
// new entries in `errors`, so the caller has to look there.
Blueprint Blueprint::Parse(std::string_view path, std::string_view kind, const ContentLibrary& library,
                           const TypeRegistry& types, std::vector<ContentError>& errors) {
    Blueprint blueprint;
    BlueprintParser(blueprint, library, types, errors).Parse(path, kind);
    return blueprint;
}

// Follows one id per round, each in the scope reached so far. For "car/door/handle" it finds "car"
// in `scope`, "door" in that instance's scope and "handle" in the next, and returns the last
// target. `problem` is written only on failure.
std::optional<Blueprint::Target> Blueprint::Resolve(int scope, std::string_view path, std::string& problem,
                                                    bool fromOutside) const {
    int current = scope;
    std::string_view rest = path;
    while (true) {
        const std::size_t slash = rest.find('/');
        // Without a slash the search gives npos and substr takes all that is left, so the last id
        // needs no case of its own.
        const std::string_view head = rest.substr(0, slash);
        const Scope& ids = _scopes[static_cast<std::size_t>(current)];
        const auto found = ids.ids.find(head);
        if (found == ids.ids.end()) {
            // Only a first id looked up from inside its own file is described by "this file".
            // After a step into an instance, or when called from outside, the message names the
            // template and the full reference.
            problem = current == scope && !fromOutside
                          ? "no object '" + std::string(head) + "' in this file"
                          : "no object '" + std::string(head) + "' in template " +
                                _files[static_cast<std::size_t>(ids.file)] + " (reference '" +
                                std::string(path) + "')";
            return std::nullopt;
        }
        if (slash == std::string_view::npos) {
            return found->second;
        }
        // A plain object or a component has no scope to step into, so a path may go on only after
        // an instance.
        if (found->second.instance < 0) {
            problem = "'" + std::string(head) + "' is not a template instance, so '" + std::string(path) +
                      "' names nothing";
            return std::nullopt;
        }
        current = found->second.instance;
        // Each round cuts off one id and its slash, so the loop ends at the latest with the last
        // id.
        rest = rest.substr(slash + 1);
    }
}

}  // namespace engine

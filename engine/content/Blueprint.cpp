#include "engine/content/Blueprint.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/content/ContentLibrary.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

using Json = nlohmann::json;

/// Walks a scene or template document into a Blueprint, expanding template instances.
class BlueprintParser {
public:
    BlueprintParser(Blueprint& blueprint, const ContentLibrary& library, const TypeRegistry& types,
                    std::vector<ContentError>& errors)
        : _blueprint(blueprint), _library(library), _types(types), _errors(errors) {}

    void Parse(std::string_view path, std::string_view kind) {
        _blueprint._files.emplace_back(path);
        const ContentLibrary::DocumentLookup lookup = _library.FindDocument(path, kind, _errors);
        if (lookup.document == nullptr) {
            _errors.push_back(ContentError{std::string(path), "", lookup.problem});
            return;
        }
        const bool isTemplate = kind == "template";
        if (isTemplate) {
            _templates.emplace_back(path);
        }
        LayoutFile(0, *lookup.document, isTemplate, -1);
    }

private:
    // Lays out the objects of one file and returns the scope of its ids. The roots of the file
    // get `rootParent` as their parent.
    int LayoutFile(int file, const Json& document, bool isTemplate, int rootParent) {
        const int scope = static_cast<int>(_blueprint._scopes.size());
        _blueprint._scopes.push_back(Blueprint::Scope{file, {}});
        FieldReadContext context(_types, _library, _errors);
        context.SetFile(_blueprint._files[static_cast<std::size_t>(file)]);
        static constexpr std::array<std::string_view, 2> Keys{"kind", "objects"};
        context.CheckKeys(document, Keys);
        auto inObjects = context.Enter("objects");
        const auto objects = document.find("objects");
        if (objects == document.end() || !objects->is_array()) {
            context.Expected("a list of objects", objects == document.end() ? Json() : *objects);
            return scope;
        }
        if (isTemplate && objects->empty()) {
            context.Error("a template has exactly one root object; this one has no objects");
        }
        std::unordered_set<std::string> declared;  // every id of the file, for a clearer parent error
        for (const Json& entry : *objects) {
            if (auto id = entry.is_object() ? entry.find("id") : entry.end();
                id != entry.end() && id->is_string()) {
                declared.insert(id->get<std::string>());
            }
        }
        for (std::size_t i = 0; i < objects->size(); ++i) {
            auto inEntry = context.Enter(i);
            const Json& entry = (*objects)[i];
            if (!entry.is_object()) {
                context.Expected("an object {\"id\": ...}", entry);
                continue;
            }
            const int parent =
                ReadParent(context, entry, scope, declared, isTemplate && i == 0, isTemplate, rootParent);
            if (entry.contains("template")) {
                LayoutInstance(context, entry, file, scope, parent);
            } else {
                LayoutObject(context, entry, file, scope, parent);
            }
        }
        return scope;
    }

    int ReadParent(FieldReadContext& context, const Json& entry, int scope,
                   const std::unordered_set<std::string>& declared, bool isRoot, bool isTemplate,
                   int rootParent) {
        const auto found = entry.find("parent");
        if (isRoot) {
            if (found != entry.end()) {
                auto inParent = context.Enter("parent");
                context.Error("the first object of a template is its root and has no \"parent\"");
            }
            return rootParent;
        }
        if (found == entry.end()) {
            if (isTemplate) {
                context.Error("a template has one root: every object after the first needs a \"parent\"");
            }
            return rootParent;
        }
        auto inParent = context.Enter("parent");
        if (!found->is_string()) {
            context.Expected("the id of an earlier object", *found);
            return rootParent;
        }
        const std::string& path = found->get_ref<const std::string&>();
        std::string problem;
        const std::optional<Blueprint::Target> target = _blueprint.Resolve(scope, path, problem);
        if (!target) {
            context.Error(declared.contains(path)
                              ? "parent '" + path +
                                    "' is listed after this object: list parents before children"
                              : problem);
            return rootParent;
        }
        if (target->component >= 0) {
            context.Error("'" + path + "' is a component; a parent is an object");
            return rootParent;
        }
        return target->object;
    }

    std::optional<std::string> ReadId(FieldReadContext& context, const Json& entry) {
        auto inId = context.Enter("id");
        const auto found = entry.find("id");
        if (found == entry.end() || !found->is_string() || found->get_ref<const std::string&>().empty()) {
            context.Expected("an id string, unique in the file", found == entry.end() ? Json() : *found);
            return std::nullopt;
        }
        std::string id = found->get<std::string>();
        if (id.find('/') != std::string::npos) {
            context.Error("ids have no '/': it separates the ids of template instances in references");
            return std::nullopt;
        }
        return id;
    }

    void Declare(FieldReadContext& context, int scope, const std::string& id, Blueprint::Target target) {
        auto& ids = _blueprint._scopes[static_cast<std::size_t>(scope)].ids;
        if (!ids.emplace(id, target).second) {
            auto inId = context.Enter("id");
            context.Error("duplicate id '" + id + "': ids are unique in a file");
        }
    }

    template <class F>
    static void ReadKey(FieldReadContext& context, const Json& entry, const char* key, F& value) {
        if (const auto found = entry.find(key); found != entry.end()) {
            auto inKey = context.Enter(key);
            FieldCodec<F>::Read(*found, value, context);
        }
    }

    static void ReadTransform(FieldReadContext& context, const Json& entry, Blueprint::Object& object) {
        const auto found = entry.find("transform");
        if (found == entry.end()) {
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
        context.CheckKeys(*found, Keys);
        ReadKey(context, *found, "position", object.position);
        ReadKey(context, *found, "rotation", object.rotation);
        ReadKey(context, *found, "scale", object.scale);
    }

    // Adds the value of every field of `fields` to `component`, replacing earlier values of
    // the same field (a template's own values, when an override sets them again).
    void ReadFields(FieldReadContext& context, const Json& fields, Blueprint::Component& component, int file,
                    int scope) {
        auto inFields = context.Enter("fields");
        if (!fields.is_object()) {
            context.Expected("an object of field values {\"name\": value}", fields);
            return;
        }
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            auto inField = context.Enter(it.key());
            const FieldInfo* field = component.type->FindField(it.key());
            if (field == nullptr) {
                std::vector<std::string> names;
                for (const FieldInfo* candidate : component.type->AllFields()) {
                    names.push_back(candidate->Name());
                }
                context.Error(
                    FieldReadContext::UnknownName("field of " + component.type->Name(), it.key(), names));
                continue;
            }
            Blueprint::Field value{field, &it.value(), file, scope, context.Pointer()};
            auto same =
                std::find_if(component.fields.begin(), component.fields.end(),
                             [&](const Blueprint::Field& existing) { return existing.field == field; });
            if (same != component.fields.end()) {
                *same = std::move(value);
            } else {
                component.fields.push_back(std::move(value));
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

    void LayoutObject(FieldReadContext& context, const Json& entry, int file, int scope, int parent) {
        static constexpr std::array<std::string_view, 8> Keys{"id",    "name", "parent",    "active",
                                                              "layer", "tag",  "transform", "components"};
        context.CheckKeys(entry, Keys);
        const std::optional<std::string> id = ReadId(context, entry);
        const int index = static_cast<int>(_blueprint._objects.size());
        Blueprint::Object object;
        object.parent = parent;
        object.name = id.value_or("");
        ReadKey(context, entry, "name", object.name);
        ReadKey(context, entry, "active", object.active);
        ReadKey(context, entry, "layer", object.layer);
        ReadKey(context, entry, "tag", object.tag);
        ReadTransform(context, entry, object);
        if (id) {
            Declare(context, scope, *id, Blueprint::Target{index, -1, -1});
        }
        if (const auto components = entry.find("components"); components != entry.end()) {
            auto inComponents = context.Enter("components");
            if (!components->is_array()) {
                context.Expected("a list of components", *components);
            } else {
                for (std::size_t c = 0; c < components->size(); ++c) {
                    auto inComponent = context.Enter(c);
                    LayoutComponent(context, (*components)[c], file, scope, index, object);
                }
            }
        }
        _blueprint._objects.push_back(std::move(object));
    }

    void LayoutComponent(FieldReadContext& context, const Json& entry, int file, int scope, int objectIndex,
                         Blueprint::Object& object) {
        if (!entry.is_object()) {
            context.Expected("a component {\"type\": \"TypeName\", \"fields\": {...}}", entry);
            return;
        }
        static constexpr std::array<std::string_view, 4> Keys{"type", "id", "enabled", "fields"};
        context.CheckKeys(entry, Keys);
        Blueprint::Component component;
        {
            auto inType = context.Enter("type");
            const auto type = entry.find("type");
            component.type = type == entry.end() ? nullptr : ReadComponentType(context, *type, true);
            if (type == entry.end()) {
                context.Error("a component needs its \"type\"");
            }
        }
        if (component.type == nullptr) {
            return;
        }
        ReadKey(context, entry, "enabled", component.enabled);
        if (const auto fields = entry.find("fields"); fields != entry.end()) {
            ReadFields(context, *fields, component, file, scope);
        }
        object.components.push_back(std::move(component));
        ++_blueprint._componentCount;
        if (entry.contains("id")) {
            if (const std::optional<std::string> id = ReadId(context, entry)) {
                Declare(context, scope, *id,
                        Blueprint::Target{objectIndex, static_cast<int>(object.components.size()) - 1, -1});
            }
        }
    }

    void LayoutInstance(FieldReadContext& context, const Json& entry, int file, int scope, int parent) {
        static constexpr std::array<std::string_view, 7> Keys{"id",     "template",  "name",     "parent",
                                                              "active", "transform", "overrides"};
        context.CheckKeys(entry, Keys);
        const std::optional<std::string> id = ReadId(context, entry);
        const Json& pathValue = entry["template"];
        const ContentLibrary::DocumentLookup lookup = [&] {
            auto inTemplate = context.Enter("template");
            if (!pathValue.is_string()) {
                context.Expected("the content path of a template", pathValue);
                return ContentLibrary::DocumentLookup{};
            }
            const std::string& path = pathValue.get_ref<const std::string&>();
            if (std::find(_templates.begin(), _templates.end(), path) != _templates.end()) {
                std::string cycle;
                for (const std::string& step : _templates) {
                    cycle += step + " -> ";
                }
                context.Error("template cycle: " + cycle + path);
                return ContentLibrary::DocumentLookup{};
            }
            ContentLibrary::DocumentLookup found = _library.FindDocument(path, "template", _errors);
            if (found.document == nullptr) {
                context.Error(found.problem);
            }
            return found;
        }();
        if (lookup.document == nullptr) {
            return;
        }
        const std::string& path = pathValue.get_ref<const std::string&>();
        const std::size_t first = _blueprint._objects.size();
        _templates.push_back(path);
        const int instanceScope = LayoutFile(FileIndex(path), *lookup.document, true, parent);
        _templates.pop_back();
        if (_blueprint._objects.size() == first) {
            return;  // the template has no root; reported in its own file
        }
        Blueprint::Object& root = _blueprint._objects[first];
        ReadKey(context, entry, "name", root.name);
        ReadKey(context, entry, "active", root.active);
        ReadTransform(context, entry, root);
        if (id) {
            Declare(context, scope, *id, Blueprint::Target{static_cast<int>(first), -1, instanceScope});
        }
        if (const auto overrides = entry.find("overrides"); overrides != entry.end()) {
            auto inOverrides = context.Enter("overrides");
            if (!overrides->is_array()) {
                context.Expected("a list of overrides", *overrides);
                return;
            }
            for (std::size_t k = 0; k < overrides->size(); ++k) {
                auto inOverride = context.Enter(k);
                ApplyOverride(context, (*overrides)[k], file, scope, instanceScope);
            }
        }
    }

    // {"object": "idInTemplate", "active": false, "name": "..."} or
    // {"object": "idInTemplate", "component": "Type", "enabled": true, "fields": {...}}
    void ApplyOverride(FieldReadContext& context, const Json& entry, int file, int scope, int instanceScope) {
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
            target =
                _blueprint.Resolve(instanceScope, objectPath->get_ref<const std::string&>(), problem, true);
            if (!target) {
                context.Error(problem);
                return;
            }
        }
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
            componentIndex = -1;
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
        const bool wantsComponent = entry.contains("fields") || entry.contains("enabled");
        if (wantsComponent && componentIndex < 0) {
            context.Error("name the \"component\" whose fields or enabled flag this override sets");
            return;
        }
        if (componentIndex >= 0) {
            Blueprint::Component& component = object.components[static_cast<std::size_t>(componentIndex)];
            ReadKey(context, entry, "enabled", component.enabled);
            if (const auto fields = entry.find("fields"); fields != entry.end()) {
                ReadFields(context, *fields, component, file, scope);
            }
        }
    }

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
    std::vector<ContentError>& _errors;
    std::vector<std::string> _templates;       // templates being laid out, outermost first
    std::vector<std::string> _componentTypes;  // for suggestions, made on the first unknown type
};

Blueprint Blueprint::Parse(std::string_view path, std::string_view kind, const ContentLibrary& library,
                           const TypeRegistry& types, std::vector<ContentError>& errors) {
    Blueprint blueprint;
    BlueprintParser(blueprint, library, types, errors).Parse(path, kind);
    return blueprint;
}

std::optional<Blueprint::Target> Blueprint::Resolve(int scope, std::string_view path, std::string& problem,
                                                    bool fromOutside) const {
    int current = scope;
    std::string_view rest = path;
    while (true) {
        const std::size_t slash = rest.find('/');
        const std::string head(rest.substr(0, slash));
        const Scope& ids = _scopes[static_cast<std::size_t>(current)];
        const auto found = ids.ids.find(head);
        if (found == ids.ids.end()) {
            problem = current == scope && !fromOutside ? "no object '" + head + "' in this file"
                                                       : "no object '" + head + "' in template " +
                                                             _files[static_cast<std::size_t>(ids.file)] +
                                                             " (reference '" + std::string(path) + "')";
            return std::nullopt;
        }
        if (slash == std::string_view::npos) {
            return found->second;
        }
        if (found->second.instance < 0) {
            problem =
                "'" + head + "' is not a template instance, so '" + std::string(path) + "' names nothing";
            return std::nullopt;
        }
        current = found->second.instance;
        rest = rest.substr(slash + 1);
    }
}

}  // namespace engine

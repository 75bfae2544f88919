#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/ContentError.h"

namespace engine {

class ContentLibrary;
class FieldInfo;
class TypeInfo;
class TypeRegistry;

/// A scene or template file laid out for building, template instances expanded in place: every
/// object with its pose, parent and components, every field value with where it was written
/// (overrides already applied), and the ids of each file for references. Internal to the content
/// module; made by Parse, built by the Instancer. Holds pointers into the library's documents,
/// so it must not outlive the library.
class Blueprint {
public:
    struct Field {
        const FieldInfo* field = nullptr;
        const nlohmann::json* value = nullptr;
        int file = 0;         // index into Files(): where the value was written
        int scope = 0;        // the ids its references resolve among
        std::string pointer;  // of the value, e.g. "/objects/3/components/0/fields/_speed"
    };
    struct Component {
        const TypeInfo* type = nullptr;
        bool enabled = true;
        std::vector<Field> fields;
    };
    struct Object {
        std::string name;
        int parent = -1;  // index of an earlier object; -1: a root
        bool active = true;
        int layer = 0;
        std::string tag;
        glm::vec3 position{0.f};
        glm::quat rotation{1.f, 0.f, 0.f, 0.f};
        glm::vec3 scale{1.f};
        std::vector<Component> components;
    };
    /// What an id names: an object, one of its components, or (for a template instance) its
    /// root object and the scope of the template's own ids.
    struct Target {
        int object = -1;
        int component = -1;
        int instance = -1;
    };
    struct Scope {
        int file = 0;
        std::unordered_map<std::string, Target> ids;
    };

    /// Lays out the file at `path`, which must be of `kind` ("scene" or "template"). Errors go
    /// to `errors`; a blueprint with errors is never built.
    static Blueprint Parse(std::string_view path, std::string_view kind, const ContentLibrary& library,
                           const TypeRegistry& types, std::vector<ContentError>& errors);

    /// Resolves an id ("door1") or an id path into template instances ("door1/handle") among
    /// the ids of `scope`; nullopt with `problem` set when it names nothing. `fromOutside`: the
    /// path is written in another file than the scope's (an override), for the message.
    [[nodiscard]] std::optional<Target> Resolve(int scope, std::string_view path, std::string& problem,
                                                bool fromOutside = false) const;

    [[nodiscard]] const std::string& Path() const { return _files.front(); }
    [[nodiscard]] const std::vector<Object>& Objects() const { return _objects; }
    [[nodiscard]] const std::vector<std::string>& Files() const { return _files; }
    [[nodiscard]] std::size_t ComponentCount() const { return _componentCount; }

private:
    friend class BlueprintParser;

    std::vector<Object> _objects;
    std::vector<Scope> _scopes;
    std::vector<std::string> _files;
    std::size_t _componentCount = 0;
};

}  // namespace engine

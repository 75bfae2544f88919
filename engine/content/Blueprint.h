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
    /// A field value and where it is written: "/objects/<entry>/components/<slot>/fields/<name>",
    /// or "/objects/<entry>/overrides/<slot>/fields/<name>" for an override. The pointer itself
    /// is built only to report a problem.
    struct Field {
        const FieldInfo* field = nullptr;
        const nlohmann::json* value = nullptr;
        int file = 0;   // index into Files(): where the value was written
        int scope = 0;  // the ids its references resolve among
        std::size_t entry = 0;
        std::size_t slot = 0;
        bool inOverride = false;
        std::string_view name;  // the key in "fields", kept by the document
    };
    struct Component {
        const TypeInfo* type = nullptr;
        bool enabled = true;
        std::vector<Field> fields;
        // Where the component is written: "/objects/<entry>/components/<slot>" of Files()[file].
        int file = 0;
        std::size_t entry = 0;
        std::size_t slot = 0;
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

        // The glm members' copies are not declared noexcept; without these the list of objects
        // would copy every object each time it grows.
        Object() = default;
        Object(const Object&) = default;
        Object(Object&&) noexcept = default;
        Object& operator=(const Object&) = default;
        Object& operator=(Object&&) noexcept = default;
        ~Object() = default;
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
        std::unordered_map<std::string_view, Target> ids;  // views into the documents: nothing copied
    };

    /// Lays out the file at `path`, which must be of `kind` ("scene" or "template"). Errors go
    /// to `errors`; a blueprint with errors is never built. A file that would expand beyond the
    /// limits of TemplateExpansion.h is refused before any object is laid out.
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
    /// Field values over all components (each field once, overrides included).
    [[nodiscard]] std::size_t FieldCount() const { return _fieldCount; }

private:
    friend class BlueprintParser;

    std::vector<Object> _objects;
    std::vector<Scope> _scopes;
    std::vector<std::string> _files;
    std::size_t _componentCount = 0;
    std::size_t _fieldCount = 0;
};

}  // namespace engine

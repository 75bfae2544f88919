#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/Blueprint.h"
#include "engine/content/ContentError.h"
#include "engine/reflect/FieldReadContext.h"

namespace engine {

class Component;
class GameObject;
class Object;
class Transform;
class World;

/// Builds one copy of a blueprint in two steps, so that a file with any error builds nothing:
/// Prepare makes every component (attached to nothing yet), reads its fields, resolves the
/// references between objects and runs the components' wiring checks, touching no world; Build then creates
/// the objects, attaches the components, stores the references, applies activity and enabled flags and runs
/// the creation hooks once for every component in file order. Validation runs Prepare alone, so a check and
/// a load can never disagree. Internal to the content module.
class Instancer {
public:
    /// World pose for the blueprint's first object, replacing its own position and rotation.
    struct RootPose {
        glm::vec3 position{0.f};
        glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    };

    Instancer(const Blueprint& blueprint, const ContentLibrary& library, const TypeRegistry& types);
    ~Instancer();
    Instancer(const Instancer&) = delete;
    Instancer& operator=(const Instancer&) = delete;

    /// Whether Prepare runs the components' wiring checks (Component::CheckFields).
    enum class Checks { Run, Skip };

    /// Reads and resolves everything, then checks the wiring of every component whose fields
    /// and references are sound; appends the problems to `errors`. True when none of them is an
    /// error (warnings do not stop a build). Skip the checks only for a copy of a file whose
    /// Prepare already ran them (a loaded template).
    bool Prepare(std::vector<ContentError>& errors, Checks checks = Checks::Run);
    /// The templates the file's fields name (spawners, markers, cells), noted by Prepare: code
    /// copies them as they stand.
    [[nodiscard]] const std::set<std::string, std::less<>>& NamedTemplates() const { return _namedTemplates; }
    /// After a successful Prepare, once: builds the objects under `rootParent` (nullptr: roots of
    /// the active scene) and returns the first one (nullptr for a file without objects).
    GameObject* Build(World& world, Transform* rootParent, const std::optional<RootPose>& rootPose);

private:
    struct Resolved {
        std::function<void(Object*)> assign;
        int object = -1;
        ReferenceKind kind = ReferenceKind::GameObject;
        Component* component = nullptr;
    };

    /// True when the reference resolved.
    bool Resolve(FieldReadContext::PendingReference& pending, FieldReadContext& context);
    void CheckComponents(FieldReadContext& context, const std::vector<bool>& sound);

    const Blueprint& _blueprint;
    const ContentLibrary& _library;
    const TypeRegistry& _types;
    std::vector<std::vector<std::unique_ptr<Component>>> _components;  // per object, in file order
    std::vector<Resolved> _resolved;
    // Fields whose reference resolved, for the checks, with the component each names (nullptr for
    // an object or a transform).
    std::unordered_map<const void*, const Component*> _resolvedFields;
    std::set<std::string, std::less<>> _namedTemplates;
};

}  // namespace engine

#pragma once

#include <optional>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/SceneRef.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/physics/PhysicsSettings.h"

namespace engine {

class ContentLibrary;
class TypeRegistry;
template <class R>
class RecordBuilder;

/// The project file at the content root, project.json:
/// {"kind": "project", "firstScene": "scenes/first.json", "navigation": {"agentRadius": 0.3},
///  "physics": {"ignoredLayerPairs": [{"layerA": 2, "layerB": 6}]}}.
struct ProjectSettings {
    static constexpr const char* Path = "project.json";

    /// The scene the run starts with; required.
    SceneRef firstScene;
    /// The agent and voxel grid of every navigation mesh; optional, as is each of its fields.
    NavMeshSettings navigation;
    /// The layer pairs that never touch; optional.
    PhysicsSettings physics;

    static void Reflect(RecordBuilder<ProjectSettings>& record);
    /// Reads and checks project.json; nullopt with the problems appended to `errors`.
    [[nodiscard]] static std::optional<ProjectSettings> Load(const ContentLibrary& library,
                                                             const TypeRegistry& types,
                                                             std::vector<ContentError>& errors);
};

}  // namespace engine

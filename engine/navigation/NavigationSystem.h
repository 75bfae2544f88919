#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <span>
#include <string>
#include <vector>

#include "engine/core/WorldModule.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuildInput.h"
#include "engine/navigation/NavMeshSettings.h"

namespace engine {

class World;
class Scene;
class NavMeshAgent;
class Collider;

/// The world's navigation: the mesh of the active scene and the agents that walk it. Add it with
/// `world.AddModule<NavigationSystem>(world, settings)`, before the PhysicsWorld, so that trigger
/// contacts see the agents' moves of the same frame.
///
/// Rules:
/// - The mesh is built in the input phase of the first frame after a scene becomes active (a
///   load completes in the frame's completion phase, so before any Start of that scene), from the
///   active, enabled, solid colliders of that scene marked "navigation": "Walkable" or "Obstacle"
///   in content. Only box colliders give geometry; other marked colliders are reported and skipped.
/// - The mesh stays as built: colliders that move or change afterwards do not change it (doors
///   are not marked). Rebuild builds it again from the colliders as they are.
/// - A scene without walkable geometry has no mesh; the first agent that needs one says so in the
///   log, once per scene. A build that fails for another reason is logged as an error.
/// - Agents move in the physics phase, in the order they were enabled, with the scaled frame time.
///   Agents at rest cost nothing.
class NavigationSystem final : public WorldModule {
public:
    explicit NavigationSystem(World& world, const NavMeshSettings& settings = {});
    ~NavigationSystem() override;

    /// The agent and grid settings of the next build (project.json "navigation").
    void SetSettings(const NavMeshSettings& settings) { _settings = settings; }
    [[nodiscard]] const NavMeshSettings& Settings() const { return _settings; }

    /// Builds the mesh of the active scene now and places every enabled agent on it again.
    NavMeshBuildResult Rebuild();
    /// The mesh (empty before the first build or when the scene has none). Valid for the
    /// world's life; rebuilt in place.
    [[nodiscard]] const NavMesh& Mesh() const { return _mesh; }
    [[nodiscard]] bool HasMesh() const { return _mesh.HasMesh(); }

    /// Whether a point of the mesh lies within `maxDistance` metres of `point` (3-D).
    [[nodiscard]] bool IsOnMesh(glm::vec3 point, float maxDistance) const;
    /// The mesh point nearest `point` within `radius` metres (3-D), at the feet; false when none.
    [[nodiscard]] bool FindNearest(glm::vec3 point, float radius, glm::vec3& nearest) const;

    /// Adds the marked colliders of `scene` to `input` as boxes; each collider it has to skip is
    /// reported through `skipped(collider, reason)` when given.
    static void CollectGeometry(World& world, const Scene& scene, NavMeshBuildInput& input,
                                const std::function<void(const Collider&, const char*)>& skipped = {});

    void OnInputPhase() override;
    void OnPhysicsPhase() override;

private:
    friend class NavMeshAgent;

    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    /// The mesh belongs to the active scene (built since it became active).
    [[nodiscard]] bool MeshIsCurrent() const;
    /// Logs, once per scene, that an agent has no mesh to walk.
    void ReportMissingMesh();
    [[nodiscard]] std::span<glm::vec3> CornerScratch() { return _corners; }

    World& _world;
    NavMeshSettings _settings;
    NavMesh _mesh;
    NavMeshBuildInput _input;            // kept to reuse its memory between builds
    std::string _buildProblem;           // why the current scene has no mesh
    std::vector<NavMeshAgent*> _agents;  // enabled agents in the order they were enabled
    std::array<glm::vec3, 256> _corners{};
    std::uint64_t _builtScene = 0;  // handle of the scene the mesh was built for; 0: none yet
    bool _missingReported = false;
};

}  // namespace engine

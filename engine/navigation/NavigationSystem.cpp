/*
 * Keeps one navigation mesh in step with the active scene and moves the registered agents over it.
 * The input phase compares the active scene's handle with the one last built for and rebuilds on a
 * difference; the physics phase then steps the agents. A rebuild takes the agents off the mesh,
 * gathers box geometry from the scene's colliders, builds, and puts the agents back. Agents are
 * held as plain pointers, so each must unregister before it dies.
 */
#include "engine/navigation/NavigationSystem.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"

namespace engine {

NavigationSystem::NavigationSystem(World& world, const NavMeshSettings& settings)
    : _world(world), _settings(settings) {}

// Agents may outlive the system, so their back pointers are cleared rather than left dangling.
NavigationSystem::~NavigationSystem() {
    for (NavMeshAgent* agent : _agents) {
        agent->_system = nullptr;
    }
}

void NavigationSystem::CollectGeometry(World& world, const Scene& scene, NavMeshBuildInput& input,
                                       const std::function<void(const Collider&, const char*)>& skipped) {
    for (const auto& object : world.Objects()) {
        if (object->GetScene() != &scene) {
            continue;
        }
        for (const auto& component : object->Components()) {
            const auto* collider = dynamic_cast<const Collider*>(component.get());
            // Unmarked and inactive colliders are passed over silently; only a marked, active one
            // that cannot be used gets a reported reason.
            if (collider == nullptr || collider->Navigation() == NavigationArea::None ||
                !collider->IsActiveAndEnabled()) {
                continue;
            }
            const char* problem = nullptr;
            const ColliderShape shape = collider->LocalShape();
            // The first reason that matches is the one reported, so a trigger sphere is reported
            // as a trigger, not for its shape.
            if (collider->IsTrigger()) {
                problem = "it is a trigger, which blocks nothing";
            } else if (collider->IsMovingBody()) {
                problem = "it moves (a character, or under a KinematicBody)";
            } else if (shape.kind != ColliderShape::Kind::Box) {
                problem = "only box colliders give navigation geometry";
            }
            if (problem != nullptr) {
                if (skipped) {
                    skipped(*collider, problem);
                }
                continue;
            }
            const Transform& transform = collider->GetTransform();
            // The box's offset goes through the full transform, while its size takes only the
            // scale. A size of (2, 1, 4) under a scale of (1, -3, 1) gives half extents of (1,
            // 1.5, 2); the absolute value keeps a mirrored object from giving negative ones.
            input.AddBox(transform.TransformPoint(shape.center),
                         glm::abs(shape.size * transform.LossyScale()) * 0.5f, transform.Rotation(),
                         collider->Navigation());
        }
    }
}

// Agents leave the mesh first because it is rebuilt in place, which would invalidate what they
// hold of it.
NavMeshBuildResult NavigationSystem::Rebuild() {
    for (NavMeshAgent* agent : _agents) {
        agent->Unplace();
    }
    const Scene& scene = _world.ActiveScene();
    // Recorded before the outcome is known, so a scene whose build fails still counts as current
    // and is not built again every frame.
    _builtScene = scene.Handle();
    _missingReported = false;
    _buildProblem.clear();
    _input.Clear();
    CollectGeometry(_world, scene, _input, [&](const Collider& collider, const char* problem) {
        _world.Log().Warning("navigation: " + scene.Path() + ": " + collider.TypeName() + " on '" +
                             collider.GetGameObject().Name() + "' is marked for the navigation mesh, but " +
                             problem + "; it is left out");
    });
    NavMeshBuildResult result;
    // Having nothing walkable is no error: the reason is kept, and ReportMissingMesh logs it only
    // if an agent turns out to need the mesh.
    if (!_input.HasWalkable()) {
        _mesh.Clear();
        result.message = "no collider in it is marked \"navigation\": \"Walkable\"";
        _buildProblem = result.message;
    } else {
        result = _mesh.Build(_input, _settings);
        if (!result.built) {
            _buildProblem = result.message;
            _missingReported = true;  // said here, as an error
            _world.Log().Error("navigation: " + scene.Path() + " has no navigation mesh: " + result.message);
        }
    }
    for (NavMeshAgent* agent : _agents) {
        agent->Place();
    }
    return result;
}

// True also when the scene's build gave no mesh; it says only that a build was tried for this
// scene.
bool NavigationSystem::MeshIsCurrent() const {
    return _builtScene == _world.ActiveScene().Handle();
}

void NavigationSystem::ReportMissingMesh() {
    if (_missingReported) {
        return;
    }
    _missingReported = true;
    _world.Log().Log("navigation: " + _world.ActiveScene().Path() + " has no navigation mesh (" +
                     _buildProblem + "); its agents stay where they are");
}

bool NavigationSystem::IsOnMesh(glm::vec3 point, float maxDistance) const {
    return _mesh.IsOnMesh(point, maxDistance);
}

// Leaves `nearest` untouched when it returns false.
bool NavigationSystem::FindNearest(glm::vec3 point, float radius, glm::vec3& nearest) const {
    if (!std::isfinite(radius) || radius < 0.f) {
        return false;
    }
    // Mesh heights can sit above the real floor, so the search reaches three voxel heights further
    // up and down than the radius: 0.15 m with the default cell height.
    const float slack = 3.f * _mesh.Settings().cellHeight;
    NavLocation found;
    // The search volume is a box, so the distance test cuts it down to a sphere. With radius 1, a
    // point 0.9 away along both x and z is inside the box but about 1.27 m off, and is refused.
    if (_mesh.FindNearest(point, {radius, radius + slack, radius}, found) != NavQueryStatus::Complete ||
        glm::distance(found.position, point) > radius) {
        return false;
    }
    nearest = found.position;
    return true;
}

// Registering twice keeps the agent's first place in the order. If the mesh still belongs to
// another scene the agent is not placed here; the rebuild in the next input phase does it.
void NavigationSystem::Register(NavMeshAgent& agent) {
    if (std::find(_agents.begin(), _agents.end(), &agent) == _agents.end()) {
        _agents.push_back(&agent);
    }
    if (MeshIsCurrent()) {
        agent.Place();
    }
}

void NavigationSystem::Unregister(NavMeshAgent& agent) {
    std::erase(_agents, &agent);
}

void NavigationSystem::OnInputPhase() {
    if (!MeshIsCurrent()) {
        Rebuild();
    }
}

void NavigationSystem::OnPhysicsPhase() {
    const float seconds = _world.Time().DeltaTime();
    // Written as a negation so that a NaN stops here too, along with the 0 of frozen time.
    if (!(seconds > 0.f)) {
        return;
    }
    // Steps call no game code, so the list cannot change during the walk.
    for (NavMeshAgent* agent : _agents) {
        agent->Step(seconds);
    }
}

}  // namespace engine

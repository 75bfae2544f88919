#pragma once

#include <glm/vec3.hpp>

namespace engine {

class Collider;

/// Whether a query reports trigger colliders: as the PhysicsWorld's QueriesHitTriggers setting
/// says, never, or always.
enum class TriggerInteraction { UseGlobal, Ignore, Collide };

/// The first collider a ray or line cast met.
struct RaycastHit {
    glm::vec3 point{0.f};   // world space, on the collider's surface
    glm::vec3 normal{0.f};  // unit surface normal there, facing the ray
    float distance = 0.f;   // metres from the ray's origin
    /// Valid until the collider is destroyed (the end of the frame of its Destroy); keep a
    /// Ref<Collider> to hold it longer.
    Collider* collider = nullptr;
};

}  // namespace engine

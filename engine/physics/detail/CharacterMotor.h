#pragma once
// Internal to engine/physics: includes Bullet.

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/physics/CharacterController.h"
#include "engine/physics/detail/BulletScene.h"

namespace engine::detail {

/// How a character capsule moves.
struct MotorSettings {
    float skinWidth = 0.08f;                // metres kept from surfaces
    float walkableNormalY = 0.7f;           // cos(slope limit): flatter surfaces are ground
    float stepOffset = 0.3f;                // metres
    std::uint32_t layerMask = 0xFFFFFFFFu;  // layers that block this character
    bool wasGrounded = false;               // the previous move ended on ground: stepping allowed
};

/// Collide-and-slide of an upright capsule against the solid bodies of a BulletScene: out of
/// overlaps first, then a few sweeps of the capsule grown by the skin, each stopping at the hit
/// and sliding the rest along the surface, with a step up ledges when walking is blocked. The
/// scene is only read.
class CharacterMotor {
public:
    explicit CharacterMotor(BulletScene& scene) : _scene(scene) { _candidates.reserve(16); }

    /// Moves the capsule of `self` (a btCapsuleShape) from `center`, its world centre, by
    /// `motion`; writes the new centre to `center` and returns where it touched.
    CollisionFlags Move(const ColliderBody& self, glm::vec3& center, glm::vec3 motion,
                        const MotorSettings& settings);

private:
    struct Slide {
        glm::vec3 center;
        CollisionFlags flags = CollisionFlags::None;
        bool blocked = false;  // met a wall or a slope too steep to walk
    };
    struct Context {
        const btConvexShape& shell;  // the capsule grown by the skin
        const QueryFilter& filter;
        const MotorSettings& settings;
    };

    glm::vec3 Depenetrate(const ColliderBody& self, glm::vec3 center, const QueryFilter& filter);
    Slide SlideAlong(const Context& context, glm::vec3 center, glm::vec3 motion);
    /// One sweep straight along `motion`; `met` tells whether it stopped at `hit`.
    glm::vec3 SweepStraight(const Context& context, glm::vec3 center, glm::vec3 motion, SweepHit& hit,
                            bool& met);
    /// The normal of the surface under a contact, not of the contact itself: on an edge it is
    /// the face the capsule would stand on.
    glm::vec3 SurfaceUnder(const Context& context, const SweepHit& hit, glm::vec3 center) const;

    BulletScene& _scene;
    btCollisionObject _probe;
    std::vector<ColliderBody*> _candidates;
};

}  // namespace engine::detail

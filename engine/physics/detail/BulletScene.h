#pragma once
// Internal to engine/physics: includes Bullet.

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/physics/detail/BodyList.h"
#include "engine/physics/detail/ColliderBody.h"

namespace engine::detail {

/// Which bodies a query considers.
struct QueryFilter {
    std::uint32_t layerMask = 0xFFFFFFFFu;
    bool triggers = false;
    bool solids = true;
    const ColliderBody* ignore = nullptr;

    [[nodiscard]] bool Accepts(const ColliderBody& body) const {
        return body.inWorld && &body != ignore && ((layerMask >> body.layer) & 1u) != 0 &&
               (body.trigger ? triggers : solids);
    }
};

/// The nearest hit of a ray or a sweep.
struct SweepHit {
    ColliderBody* body = nullptr;
    float fraction = 1.f;  // of the way from start to end
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};  // unit, facing the motion
};

/// The Bullet collision world (no dynamics) and the bodies of the colliders in it. Every body is
/// put into the broadphase with an empty collision mask, so Bullet keeps no pairs and does no
/// work per frame; each query filters through its own callback instead. Nothing here calls game
/// code, and every operation on one body costs O(log n) or less.
///
/// Bodies inserted since the last query wait in a batch and join the broadphase when a query next
/// needs it, in an order scrambled by id: inserting a level's colliders in their (spatially
/// sorted) creation order would grow the broadphase tree into a list, each insertion costing
/// O(n). The order is fixed by the ids, so runs stay deterministic.
class BulletScene {
public:
    BulletScene();
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    /// A new body for `owner`, not yet in the world, watching the owner's transform. Stays valid
    /// until Destroy.
    ColliderBody& Create(Collider& owner);
    /// Takes the body out of the world and frees it. O(log n).
    void Destroy(ColliderBody& body);
    /// Every body, inserted or not, in no particular order.
    [[nodiscard]] const std::vector<std::unique_ptr<ColliderBody>>& Bodies() const { return _bodies; }
    /// Bodies in the world now.
    [[nodiscard]] int InWorldCount() const { return _inWorldCount; }

    /// Into the world: queries see it at once.
    void Insert(ColliderBody& body);
    void Remove(ColliderBody& body);
    void SetPose(ColliderBody& body, glm::vec3 position, glm::quat rotation);
    void SetShape(ColliderBody& body, std::unique_ptr<btConvexInternalShape> shape);

    /// The body's object changed (its transform watcher calls this).
    void MarkChanged(ColliderBody& body) { _changed.Add(body); }
    /// Moves the bodies whose object changed since the last call into `out`, ordered by id.
    void TakeChanged(std::vector<ColliderBody*>& out);

    /// Puts the body on the moving list when it is in the world, solid and a moving body
    /// (`movingBody` set), and takes it off otherwise. Call after changing any of these.
    void RefreshMoving(ColliderBody& body);
    /// The moving bodies in the world, in no particular order.
    [[nodiscard]] const BodyList<&ColliderBody::movingSlot>& Moving() const { return _moving; }

    /// Nearest accepted body on the segment, computed exactly per shape over the broadphase. A
    /// shape that contains `from`, or that the ray enters within `insideTolerance` metres, is skipped.
    bool RayTest(glm::vec3 from, glm::vec3 to, const QueryFilter& filter, float insideTolerance,
                 SweepHit& hit) const;
    /// Nearest accepted body that `shape` (upright, at rest orientation) meets moving from `from`
    /// to `to`. Contacts whose normal does not face the motion are skipped, so a shape can leave
    /// what it touches.
    bool SweepTest(const btConvexShape& shape, glm::vec3 from, glm::vec3 to, const QueryFilter& filter,
                   SweepHit& hit) const;
    /// Appends to `out` every accepted body whose broadphase box touches [min, max].
    void Candidates(glm::vec3 min, glm::vec3 max, const QueryFilter& filter,
                    std::vector<ColliderBody*>& out) const;
    /// Deepest penetration of `probe` into `body`: depth in metres (> 0 when they overlap) and the
    /// unit direction that moves the probe out. False when they do not overlap.
    bool Penetration(const btCollisionObject& probe, const ColliderBody& body, float& depth,
                     glm::vec3& outward) const;
    /// Whether a sphere overlaps the body's shape by more than a hair (touching does not count).
    /// Exact for boxes, spheres and capsules.
    [[nodiscard]] static bool SphereOverlaps(glm::vec3 center, float radius, const ColliderBody& body);
    /// World box of a collision object's shape at its transform.
    static void Bounds(const btCollisionObject& object, glm::vec3& min, glm::vec3& max);

private:
    /// Puts the bodies waiting for the broadphase into it.
    void JoinPending() const;

    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    std::unique_ptr<btCollisionWorld> _world;
    std::vector<std::unique_ptr<ColliderBody>> _bodies;
    // Pending insertions join at the first query after them: mutable, the set of bodies seen by
    // queries does not change.
    mutable BodyList<&ColliderBody::pendingSlot> _pending;
    mutable std::vector<ColliderBody*> _joining;
    BodyList<&ColliderBody::changedSlot> _changed;
    BodyList<&ColliderBody::movingSlot> _moving;
    int _inWorldCount = 0;
    mutable btAlignedObjectArray<const btDbvtNode*> _stack;  // broadphase walk, reused
};

}  // namespace engine::detail

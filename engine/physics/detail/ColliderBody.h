#pragma once
// Internal to engine/physics: includes Bullet.

#include <btBulletCollisionCommon.h>

#include <cstddef>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/core/TransformWatcher.h"
#include "engine/physics/ColliderShape.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace engine::detail {

class BulletScene;

/// The slot of a body that is not in a BodyList.
inline constexpr std::size_t NoSlot = ~std::size_t{0};

/// A collider's presence in the Bullet world: its collision object, its shape at the object's
/// current scale and the pose, layer and flags it was last synced with. It watches the owner's
/// transform, so the scene hears of every object that changed and only those are synced.
struct ColliderBody final : TransformWatcher {
    ColliderBody(Collider& collider, BulletScene& bulletScene);

    /// The owner's object moved, was scaled or re-parented, or changed layer.
    void OnTransformChanged(Transform& transform, bool reparented) override;

    BulletScene& scene;

    Collider* owner;
    std::uint64_t id;  // the owner's InstanceId: the order of ties and contact events
    btCollisionObject object;
    std::unique_ptr<btConvexInternalShape> shape;
    ColliderShape local;
    glm::vec3 scale{1.f};
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    int layer = 0;        // 0..31
    int sourceLayer = 0;  // the object's layer as last read, possibly out of range
    bool trigger = false;
    bool character = false;
    const Transform* movingBody = nullptr;  // the object that makes it a moving body, or none
    bool reparented = false;                // since the last sync: movingBody is to be found again
    bool inWorld = false;                   // queries see it
    bool inBroadphase = false;              // its object is in the Bullet world (after a batch insertion)
    std::size_t index = 0;                  // slot in BulletScene::Bodies()
    std::size_t pendingSlot = NoSlot;       // waiting to join the broadphase
    std::size_t changedSlot = NoSlot;       // its object changed since the last sync
    std::size_t movingSlot = NoSlot;        // a moving body in the world, looking for triggers
};

/// Makes the Bullet shape of `local` at world `scale`. Sizes that are not finite or negative are
/// repaired (smallest size, absolute value) and described in `problem`; zero sizes become 1 mm.
[[nodiscard]] std::unique_ptr<btConvexInternalShape> MakeShape(const ColliderShape& local, glm::vec3 scale,
                                                               std::string& problem);

[[nodiscard]] inline btVector3 ToBullet(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
[[nodiscard]] inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
[[nodiscard]] inline btTransform ToBullet(glm::vec3 position, glm::quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

}  // namespace engine::detail

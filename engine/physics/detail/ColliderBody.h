#pragma once
// Internal to engine/physics: includes Bullet.

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/physics/ColliderShape.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace engine::detail {

/// A collider's presence in the Bullet world: its collision object, its shape at the object's
/// current scale and the pose, layer and flags it was last synced with.
struct ColliderBody {
    explicit ColliderBody(Collider& collider);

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
    bool inWorld = false;
    std::size_t index = 0;  // slot in BulletScene::Bodies()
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

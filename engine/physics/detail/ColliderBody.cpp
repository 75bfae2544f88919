#include "engine/physics/detail/ColliderBody.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/detail/BulletScene.h"

namespace engine::detail {

namespace {

constexpr float MinExtent = 1e-3f;  // metres: what a zero or degenerate size becomes
// Queries treat a box's margin as rounding of its edges and corners (Bullet's 0.04 m default would
// let rays cut corners by up to 3 cm); nothing here needs the margin's help with resting contacts.
constexpr float BoxMargin = 1e-3f;

float Repair(float value, const char* what, std::string& problem) {
    if (!std::isfinite(value)) {
        problem = std::string(what) + " is not a finite number; using " + std::to_string(MinExtent) + " m";
        return MinExtent;
    }
    if (value < 0.f) {
        problem = std::string(what) + " is negative; using its absolute value";
    }
    return std::max(std::abs(value), MinExtent);
}

}  // namespace

ColliderBody::ColliderBody(Collider& collider, BulletScene& bulletScene)
    : scene(bulletScene), owner(&collider), id(collider.InstanceId()) {
    object.setUserPointer(this);
}

void ColliderBody::OnTransformChanged(Transform& /*transform*/, bool hierarchyChanged) {
    reparented = reparented || hierarchyChanged;
    scene.MarkChanged(*this);
}

std::unique_ptr<btConvexInternalShape> MakeShape(const ColliderShape& local, glm::vec3 scale,
                                                 std::string& problem) {
    const glm::vec3 s = glm::abs(scale);
    switch (local.kind) {
        case ColliderShape::Kind::Box: {
            const btVector3 half(0.5f * Repair(local.size.x * s.x, "size.x", problem),
                                 0.5f * Repair(local.size.y * s.y, "size.y", problem),
                                 0.5f * Repair(local.size.z * s.z, "size.z", problem));
            auto box = std::make_unique<btBoxShape>(half);
            // The margin is inside the extents; a thin box needs a thinner one, never none.
            box->setMargin(std::min(BoxMargin, 0.2f * half[half.minAxis()]));
            return box;
        }
        case ColliderShape::Kind::Sphere: {
            const float radius = Repair(local.radius * std::max({s.x, s.y, s.z}), "radius", problem);
            return std::make_unique<btSphereShape>(radius);
        }
        case ColliderShape::Kind::Capsule: {
            const float radius = Repair(local.radius * std::max(s.x, s.z), "radius", problem);
            const float height = Repair(local.height * s.y, "height", problem);
            return std::make_unique<btCapsuleShape>(radius, std::max(0.f, height - 2.f * radius));
        }
    }
    return std::make_unique<btSphereShape>(MinExtent);
}

}  // namespace engine::detail

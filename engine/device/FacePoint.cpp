#include "engine/device/FacePoint.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"

namespace engine {
namespace {

// Below this squared length a direction, or its part across up, gives no reliable heading.
constexpr float DegenerateLengthSquared = 1e-12f;

bool IsFinite(glm::vec3 v) {
    // NaN and infinities fail a comparison with themselves minus themselves.
    const glm::vec3 zero = v - v;
    return zero.x == 0.f && zero.y == 0.f && zero.z == 0.f;
}

}  // namespace

bool FacePoint(Transform& transform, glm::vec3 worldPoint) {
    const glm::vec3 direction = worldPoint - transform.Position();
    if (!IsFinite(direction)) {
        return false;
    }
    const float lengthSquared = glm::dot(direction, direction);
    if (!(lengthSquared > DegenerateLengthSquared)) {
        return false;
    }
    const glm::vec3 across(direction.x, 0.f, direction.z);
    if (!(glm::dot(across, across) > DegenerateLengthSquared * lengthSquared)) {
        return false;  // straight above or below: any heading would do, so keep the one it has
    }
    transform.SetRotation(math::LookRotation(direction, {0.f, 1.f, 0.f}));
    return true;
}

}  // namespace engine

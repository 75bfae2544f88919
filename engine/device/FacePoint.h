#pragma once

#include <glm/vec3.hpp>

namespace engine {

class Transform;

/// Turns `transform` so that its forward axis points at `worldPoint`, with the world's up (+y) as
/// its up; its position does not change. When no such turn exists (the point is at the position,
/// straight above or below it, or not finite) the rotation is kept, so the result is never NaN.
/// Returns whether it turned. Allocates nothing.
bool FacePoint(Transform& transform, glm::vec3 worldPoint);

}  // namespace engine

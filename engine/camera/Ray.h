#pragma once

#include <glm/vec3.hpp>

namespace engine {

/// A half-line in world space: where it starts and which way it goes (unit length).
struct Ray {
    glm::vec3 origin{0.f};
    glm::vec3 direction{0.f, 0.f, 1.f};

    /// The point `distance` world units along the ray.
    [[nodiscard]] glm::vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace engine

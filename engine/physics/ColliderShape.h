#pragma once

#include <glm/vec3.hpp>

namespace engine {

/// A collider's shape in its object's local space, before the object's scale is applied.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    glm::vec3 center{0.f};  // offset from the object's origin, local space
    glm::vec3 size{1.f};    // box: full edge lengths
    float radius = 0.5f;    // sphere and capsule
    float height = 2.f;     // capsule: total length along local y, both caps included
    bool upright = false;   // capsule stays along world y whatever the object's rotation
};

}  // namespace engine

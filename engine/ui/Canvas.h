#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

class Transform;

/// The root of a screen-space overlay: the widgets below it are laid out in pixels relative to it,
/// whatever its own place in the world. It lets a moving object (the player) carry its interface:
/// the canvas stands for the screen, so its pose never moves the widgets on screen.
class Canvas final : public Component {
public:
    static void Reflect(TypeBuilder<Canvas>& type);

    /// The nearest canvas on `transform`'s object or above it; nullptr when there is none.
    [[nodiscard]] static const Canvas* Of(const Transform& transform);

    // Both conversions compose only the local poses between the canvas and `below` (the canvas's
    // own object or one below it), never the world pose, so the canvas's place and heading change
    // nothing and unrotated, unscaled widgets convert exactly. Cost: one step per level between.

    /// A point in pixels on the screen, in `below`'s local space.
    [[nodiscard]] glm::vec3 ScreenToLocal(const Transform& below, glm::vec2 pixels) const;
    /// A point in `below`'s local space, in pixels on the screen.
    [[nodiscard]] glm::vec2 LocalToScreen(const Transform& below, glm::vec3 local) const;
};

}  // namespace engine

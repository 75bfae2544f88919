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

    /// A point in pixels on the screen, as a world position.
    [[nodiscard]] glm::vec3 ScreenToWorld(glm::vec2 pixels) const;
    /// A world position as a point in pixels on the screen.
    [[nodiscard]] glm::vec2 WorldToScreen(glm::vec3 world) const;
};

}  // namespace engine

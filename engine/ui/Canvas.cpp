/*
 * Converts points between screen pixels and a widget's local space by walking the parent chain
 * between the widget and the canvas. LocalToScreen climbs the chain and applies each pose, while
 * ScreenToLocal undoes the same poses from the canvas inwards.
 */
#include "engine/ui/Canvas.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

namespace {

/// `inParent`, a point in the parent's space of `node`, in `node`'s local space.
glm::vec3 IntoNode(const Transform& node, glm::vec3 inParent) {
    // Undoes position, rotation and scale in the reverse of the order LocalToScreen applies them.
    // With position (100, 50), scale 2 and no rotation, (120, 60) becomes (10, 5).
    const glm::vec3 unrotated = glm::inverse(node.LocalRotation()) * (inParent - node.LocalPosition());
    const glm::vec3 scale = node.LocalScale();
    // A zero scale axis has no inverse; that axis stays at 0.
    glm::vec3 local{0.f};
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] = scale[axis] != 0.f ? unrotated[axis] / scale[axis] : 0.f;
    }
    return local;
}

// Recurses up to the canvas first and converts on the way back, so the outermost node below the
// canvas is undone first.
glm::vec3 CanvasToLocal(const Transform& canvas, const Transform& node, glm::vec3 point) {
    if (&node == &canvas) {
        return point;
    }
    const Transform* parent = node.Parent();
    return IntoNode(node, parent != nullptr ? CanvasToLocal(canvas, *parent, point) : point);
}

}  // namespace

void Canvas::Reflect(TypeBuilder<Canvas>& /*type*/) {}

const Canvas* Canvas::Of(const Transform& transform) {
    for (const Transform* node = &transform; node != nullptr; node = node->Parent()) {
        if (const Canvas* canvas = node->GetGameObject().GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

glm::vec3 Canvas::ScreenToLocal(const Transform& below, glm::vec2 pixels) const {
    return CanvasToLocal(GetTransform(), below, {pixels.x, pixels.y, 0.f});
}

glm::vec2 Canvas::LocalToScreen(const Transform& below, glm::vec3 local) const {
    glm::vec3 point = local;
    for (const Transform* node = &below; node != nullptr && node != &GetTransform(); node = node->Parent()) {
        point = node->LocalPosition() + node->LocalRotation() * (node->LocalScale() * point);
    }
    return {point.x, point.y};
}

}  // namespace engine

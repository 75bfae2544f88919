#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Canvas::Reflect(TypeBuilder<Canvas>& /*type*/) {}

const Canvas* Canvas::Of(const Transform& transform) {
    for (const Transform* node = &transform; node != nullptr; node = node->Parent()) {
        if (const Canvas* canvas = node->GetGameObject().GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

glm::vec3 Canvas::ScreenToWorld(glm::vec2 pixels) const {
    return GetTransform().TransformPoint({pixels.x, pixels.y, 0.f});
}

glm::vec2 Canvas::WorldToScreen(glm::vec3 world) const {
    const glm::vec3 local = GetTransform().InverseTransformPoint(world);
    return {local.x, local.y};
}

}  // namespace engine

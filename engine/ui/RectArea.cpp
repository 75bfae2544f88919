#include "engine/ui/RectArea.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectArea::Reflect(TypeBuilder<RectArea>& type) {
    type.Field("size", &RectArea::_size, FieldRange::AtLeast(0).AsWarning())
        .Field("pivot", &RectArea::_pivot);
}

void RectArea::Awake() {
    // A negative or non-finite size silently holds no point; say so once, where content is read.
    if (!(_size.x >= 0.f) || !(_size.y >= 0.f) || !std::isfinite(_size.x) || !std::isfinite(_size.y)) {
        GetWorld().Log().Warning("RectArea on '" + GetGameObject().Name() +
                                 "': the size must be finite and not negative; as it is, no point lies in "
                                 "the rectangle (fix \"size\" in the content)");
    }
}

glm::vec2 RectArea::ScreenPosition() const {
    const glm::vec3 position = GetTransform().Position();
    if (const Canvas* canvas = Canvas::Of(GetTransform())) {
        return canvas->WorldToScreen(position);
    }
    return {position.x, position.y};
}

void RectArea::SetScreenPosition(glm::vec2 pixels) {
    Transform& transform = GetTransform();
    if (const Canvas* canvas = Canvas::Of(transform)) {
        transform.SetPosition(canvas->ScreenToWorld(pixels));
        return;
    }
    transform.SetPosition({pixels.x, pixels.y, transform.Position().z});
}

UiRect RectArea::Rect() const {
    return UiRect{-_pivot.x * _size.x, -_pivot.y * _size.y, _size.x, _size.y};
}

glm::vec2 RectArea::ScreenPointToLocalPoint(glm::vec2 screen) const {
    const Canvas* canvas = Canvas::Of(GetTransform());
    const glm::vec3 world = canvas ? canvas->ScreenToWorld(screen) : glm::vec3(screen.x, screen.y, 0.f);
    const glm::vec3 local = GetTransform().InverseTransformPoint(world);
    return {local.x, local.y};
}

}  // namespace engine

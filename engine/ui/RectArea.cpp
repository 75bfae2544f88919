/*
 * Converts between screen pixels and a widget's local space, through the Canvas found from its
 * transform, or through the world pose when there is none. The canvas is looked up on each call
 * and not cached, so a conversion follows the current hierarchy. Rect and ScreenPointToLocalPoint
 * both measure from the pivot, which is the local origin; the hit tests depend on that.
 */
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
    const Transform& transform = GetTransform();
    if (const Canvas* canvas = Canvas::Of(transform)) {
        return canvas->LocalToScreen(transform, glm::vec3(0.f));
    }
    const glm::vec3 position = transform.Position();
    return {position.x, position.y};
}

void RectArea::SetScreenPosition(glm::vec2 pixels) {
    Transform& transform = GetTransform();
    const Canvas* canvas = Canvas::Of(transform);
    if (canvas == nullptr) {
        transform.SetPosition({pixels.x, pixels.y, transform.Position().z});
        return;
    }
    // The null parent test also guards the dereference below.
    if (&canvas->GetTransform() == &transform || transform.Parent() == nullptr) {
        return;  // the canvas itself stands for the screen: it has no place on it
    }
    // A local position is expressed in the parent's space, so the pixels are converted through the
    // parent; the widget's own space would give an offset from where it already stands.
    transform.SetLocalPosition(canvas->ScreenToLocal(*transform.Parent(), pixels));
}

UiRect RectArea::Rect() const {
    // Size (100, 40) with pivot (0.5, 0) gives xMin -50 and yMin 0, so x runs from -50 to 50 and y
    // from 0 to 40.
    return UiRect{-_pivot.x * _size.x, -_pivot.y * _size.y, _size.x, _size.y};
}

glm::vec2 RectArea::ScreenPointToLocalPoint(glm::vec2 screen) const {
    const Transform& transform = GetTransform();
    const Canvas* canvas = Canvas::Of(transform);
    const glm::vec3 local = canvas ? canvas->ScreenToLocal(transform, screen)
                                   : transform.InverseTransformPoint({screen.x, screen.y, 0.f});
    return {local.x, local.y};
}

}  // namespace engine

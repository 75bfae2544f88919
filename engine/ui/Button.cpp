#include "engine/ui/Button.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectArea.h"

namespace engine {

void Button::Reflect(TypeBuilder<Button>& type) {
    type.Field("interactable", &Button::_interactable)
        .Field("onClick", &Button::_onClick)
        .Method("SetInteractable", &Button::SetInteractable);
}

void Button::OnPointerDown(glm::vec2 /*screen*/) {
    _pressedInteractable = _interactable;
}

void Button::OnPointerUp() {
    const bool wasPressable = std::exchange(_pressedInteractable, false);
    const std::optional<glm::vec2>& lift = LiftPosition();
    if (!wasPressable || !_interactable || !lift) {
        return;
    }
    // The rectangle is read at the lift: a button that moved under a still finger is left by it.
    const RectArea* area = Area();
    if (area == nullptr || !area->ContainsScreenPoint(*lift)) {
        return;
    }
    GetWorld().GetTrace().Emit("ui", "click \"" + GetGameObject().Name() + "\"");
    _onClick.Invoke();
}

}  // namespace engine

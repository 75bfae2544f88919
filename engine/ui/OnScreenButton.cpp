/*
 * Turns the start and end of a hold into true and false events; the held state itself lives in
 * OnScreenControl.
 */
#include "engine/ui/OnScreenButton.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void OnScreenButton::Reflect(TypeBuilder<OnScreenButton>& type) {
    type.Field("pressedChanged", &OnScreenButton::_pressedChanged);
}

void OnScreenButton::OnPointerDown(glm::vec2 /*screen*/) {
    _pressedChanged.Invoke(true);
}

void OnScreenButton::OnPointerUp() {
    _pressedChanged.Invoke(false);
}

}  // namespace engine

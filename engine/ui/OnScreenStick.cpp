/*
 * Turns a drag into a two-dimensional value: the press stores the start point, each drag measures
 * from it, and the release sends the value back to zero. Drags and releases both go through
 * ChangeValue.
 */
#include "engine/ui/OnScreenStick.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

namespace {

bool IsValidRange(float pixels) {
    return std::isfinite(pixels) && pixels > 0.f;
}

}  // namespace

void OnScreenStick::Reflect(TypeBuilder<OnScreenStick>& type) {
    type.Field("movementRange", &OnScreenStick::_movementRange, FieldRange::Above(0))
        .Field("valueChanged", &OnScreenStick::_valueChanged);
}

void OnScreenStick::Awake() {
    // A range loaded from content does not pass through SetMovementRange, so it is tested here
    // before a drag divides by it.
    if (!IsValidRange(_movementRange)) {
        GetWorld().Log().Error("OnScreenStick on '" + GetGameObject().Name() + "': movementRange " +
                               std::to_string(_movementRange) +
                               " must be above 0 pixels; using 50 (fix the content)");
        _movementRange = DefaultMovementRange;
    }
}

void OnScreenStick::SetMovementRange(float pixels) {
    if (!IsValidRange(pixels)) {
        GetWorld().Log().Error("OnScreenStick on '" + GetGameObject().Name() + "': movementRange " +
                               std::to_string(pixels) + " refused; it must be above 0 pixels");
        return;
    }
    _movementRange = pixels;
}

void OnScreenStick::OnPointerDown(glm::vec2 screen) {
    _start = screen;
}

void OnScreenStick::OnPointerDrag(glm::vec2 screen) {
    glm::vec2 value = (screen - _start) / _movementRange;
    const float length = glm::length(value);
    // Beyond the range only the direction counts: with range 50, an offset of (60, 80) gives (1.2,
    // 1.6) of length 2, then (0.6, 0.8).
    if (length > 1.f) {
        value /= length;
    }
    ChangeValue(value);
}

void OnScreenStick::OnPointerUp() {
    ChangeValue(glm::vec2(0.f));
}

void OnScreenStick::ChangeValue(glm::vec2 value) {
    // Drags arrive even while the pointer rests, so this exact comparison keeps repeats from
    // raising the event.
    if (value == _value) {
        return;
    }
    _value = value;
    _valueChanged.Invoke(_value);
}

}  // namespace engine

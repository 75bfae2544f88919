/*
 * Reads the notified value, asking the action which type it holds and where its press point lies.
 */
#include "engine/input/ActionNotification.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/input/InputAction.h"

namespace engine {

template <>
float ActionNotification::ReadValue<float>() const {
    _action->RequireValueKind(ActionValueKind::Scalar);
    return _value.x;
}

template <>
glm::vec2 ActionNotification::ReadValue<glm::vec2>() const {
    _action->RequireValueKind(ActionValueKind::Vector2);
    return _value;
}

bool ActionNotification::IsPressed() const {
    const float magnitude =
        _action->ValueKind() == ActionValueKind::Vector2 ? glm::length(_value) : std::abs(_value.x);
    // The first test keeps a control at rest from counting as pressed when the press point is 0.
    return magnitude > 0.f && magnitude >= _action->PressPoint();
}

}  // namespace engine

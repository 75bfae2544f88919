#pragma once

#include <glm/vec2.hpp>

#include "engine/input/ActionKinds.h"

namespace engine {

class InputAction;
struct DeviceControl;

/// What a started, performed or canceled notification carries: the action, the phase it
/// notifies, the value at that moment ((0, 0) when canceled), the control that drove it (may be
/// nullptr) and the real time. Valid only during the notification call.
class ActionNotification {
public:
    ActionNotification(InputAction& action, ActionPhase phase, glm::vec2 value, const DeviceControl* control,
                       double time)
        : _action(&action), _phase(phase), _value(value), _control(control), _time(time) {}

    [[nodiscard]] InputAction& Action() const { return *_action; }
    [[nodiscard]] ActionPhase Phase() const { return _phase; }
    [[nodiscard]] bool Started() const { return _phase == ActionPhase::Started; }
    [[nodiscard]] bool Performed() const { return _phase == ActionPhase::Performed; }
    [[nodiscard]] bool Canceled() const { return _phase == ActionPhase::Canceled; }
    [[nodiscard]] const DeviceControl* Control() const { return _control; }
    [[nodiscard]] double Time() const { return _time; }

    /// The notified value: float for single-valued actions, glm::vec2 for two-dimensional ones;
    /// the other type throws std::logic_error naming the action.
    template <class T>
    [[nodiscard]] T ReadValue() const;
    /// True when the notified value's magnitude reaches the action's press point.
    [[nodiscard]] bool IsPressed() const;

private:
    InputAction* _action;
    ActionPhase _phase;
    glm::vec2 _value;
    const DeviceControl* _control;
    double _time;
};

template <>
float ActionNotification::ReadValue<float>() const;
template <>
glm::vec2 ActionNotification::ReadValue<glm::vec2>() const;

}  // namespace engine

#pragma once

#include <glm/vec2.hpp>

#include "engine/events/WiredEvent.h"
#include "engine/ui/OnScreenControl.h"

namespace engine {

template <class T>
class TypeBuilder;

/// An on-screen joystick. A pointer that goes down inside its RectArea drags it: the value is the
/// pointer's offset from where it went down, divided by `movementRange` and kept within the unit
/// circle (x right, y up). When the pointer lifts the value returns to (0, 0).
///
/// `valueChanged` is raised after every change of the value, with the new value, and never when
/// the value stays the same (a press that has not moved yet raises nothing).
class OnScreenStick final : public OnScreenControl {
public:
    static constexpr float DefaultMovementRange = 50.f;

    /// Content fields "movementRange" (pixels for a full deflection, default 50) and
    /// "valueChanged" (WiredEvent<glm::vec2>).
    static void Reflect(TypeBuilder<OnScreenStick>& type);

    /// The deflection, length at most 1.
    [[nodiscard]] glm::vec2 Value() const { return _value; }
    [[nodiscard]] float MovementRange() const { return _movementRange; }
    /// Pixels, finite and above 0; anything else is logged and ignored.
    void SetMovementRange(float pixels);
    /// Raised after each change of Value(), with the new value.
    [[nodiscard]] WiredEvent<glm::vec2>& ValueChanged() { return _valueChanged; }

protected:
    void Awake() override;
    void OnPointerDown(glm::vec2 screen) override;
    void OnPointerDrag(glm::vec2 screen) override;
    void OnPointerUp() override;

private:
    void ChangeValue(glm::vec2 value);

    float _movementRange = DefaultMovementRange;
    WiredEvent<glm::vec2> _valueChanged;
    glm::vec2 _start{0.f};
    glm::vec2 _value{0.f};
};

}  // namespace engine

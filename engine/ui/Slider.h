#pragma once

#include <glm/vec2.hpp>

#include "engine/events/WiredEvent.h"
#include "engine/ui/OnScreenControl.h"

namespace engine {

template <class T>
class TypeBuilder;

/// A value between a minimum and a maximum, moved along the width of its RectArea (needed on its
/// object, like Button's).
///
/// A pointer that goes down inside the rectangle sets the value from its x position (the left edge
/// is the minimum, the right edge the maximum) and keeps setting it while it is held and where it
/// lifts, wherever it moves (clamped to the range). Each change made by a pointer traces
/// `ui slider "ObjectName" 0.50`, then raises OnValueChanged with the new value; a pointer that
/// leaves the value as it was does neither.
///
/// Values set by code (SetMinimum, SetMaximum, SetValue) are traced when they change the value but
/// never reported: only users raise OnValueChanged. A setter given a number that is not finite
/// refuses it (logged), keeping the current state.
class Slider final : public OnScreenControl {
public:
    /// Content fields "minimum" (default 0), "maximum" (default 1), "value" (default 0, within
    /// them), "onValueChanged" (WiredEvent<float>); methods "SetMinimum", "SetMaximum", "SetValue".
    static void Reflect(TypeBuilder<Slider>& type);

    [[nodiscard]] float Minimum() const { return _minimum; }
    [[nodiscard]] float Maximum() const { return _maximum; }
    [[nodiscard]] float Value() const { return _value; }
    /// Sets the lower end; a maximum below it is raised to it, and the value is clamped into the
    /// range (traced if it moves, not reported).
    void SetMinimum(float minimum);
    /// Sets the upper end; a minimum above it is lowered to it, and the value is clamped into the
    /// range (traced if it moves, not reported).
    void SetMaximum(float maximum);
    /// Sets the value, clamped into the range; traced if it changes, not reported.
    void SetValue(float value);
    /// The change list: persistent calls from content, then code listeners; raised after the trace
    /// line of each change a pointer makes, with the new value.
    [[nodiscard]] WiredEvent<float>& OnValueChanged() { return _onValueChanged; }

    /// The value a pointer at `screen` stands for: the range mapped onto the rectangle's width,
    /// clamped at both ends (the minimum for a rectangle without width or without a RectArea).
    [[nodiscard]] float ValueAtScreenPoint(glm::vec2 screen) const;

    /// Refuses a range that is not finite or runs backwards, and a value outside it.
    void CheckFields(FieldCheck& check) const override;

protected:
    void Awake() override;
    void OnPointerDown(glm::vec2 screen) override;
    void OnPointerDrag(glm::vec2 screen) override;
    void OnPointerUp() override;

private:
    /// Stores the value clamped into the range; traces a change; reports it when `byUser`.
    void Apply(float value, bool byUser);
    /// False (and logged) when `number` is not finite.
    bool IsUsable(float number, const char* setter) const;

    float _minimum = 0.f;
    float _maximum = 1.f;
    float _value = 0.f;
    WiredEvent<float> _onValueChanged;
};

}  // namespace engine

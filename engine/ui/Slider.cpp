/*
 * Keeps a number inside a range and lets pointers move it along the width of a RectArea. Once
 * Awake has settled the fields, setters and pointer handlers both end in Apply, which clamps,
 * drops changes that change nothing, stores, traces, and raises the event for pointers only. Apply
 * relies on finite, ordered limits, so the setters refuse bad numbers and restore the order before
 * calling it.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/content/FieldCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectArea.h"

namespace engine {

void Slider::Reflect(TypeBuilder<Slider>& type) {
    type.Field("minimum", &Slider::_minimum)
        .Field("maximum", &Slider::_maximum)
        .Field("value", &Slider::_value)
        .Field("onValueChanged", &Slider::_onValueChanged)
        .Method("SetMinimum", &Slider::SetMinimum)
        .Method("SetMaximum", &Slider::SetMaximum)
        .Method("SetValue", &Slider::SetValue);
}

void Slider::CheckFields(FieldCheck& check) const {
    if (!std::isfinite(_minimum)) {
        check.Error("minimum", "must be a finite number");
    }
    if (!std::isfinite(_maximum)) {
        check.Error("maximum", "must be a finite number");
    } else if (std::isfinite(_minimum) && _maximum < _minimum) {
        check.Error("maximum", "lies below \"minimum\"; give the range from its low end to its high end");
    }
    // The value is compared with the range only when both limits are finite and in order, so a
    // broken range is reported on its own field and not a second time here.
    if (!std::isfinite(_value)) {
        check.Error("value", "must be a finite number");
    } else if (std::isfinite(_minimum) && std::isfinite(_maximum) && _minimum <= _maximum &&
               (_value < _minimum || _value > _maximum)) {
        check.Error("value", "lies outside \"minimum\" to \"maximum\"");
    }
}

void Slider::Awake() {
    // Content is checked before it is built; this keeps a slider made otherwise usable.
    if (!std::isfinite(_minimum) || !std::isfinite(_maximum) || !std::isfinite(_value) ||
        _maximum < _minimum || _value < _minimum || _value > _maximum) {
        GetWorld().Log().Warning("Slider on '" + GetGameObject().Name() +
                                 "': the range must be finite and run upwards, with the value inside it; "
                                 "it was reset to 0 to 1 at 0 (fix \"minimum\", \"maximum\", \"value\")");
        // All three fields are replaced together, even if just one was bad: 0 to 10 with value 12
        // becomes 0 to 1 at 0. This neither traces nor raises the event.
        _minimum = 0.f;
        _maximum = 1.f;
        _value = 0.f;
    }
}

bool Slider::IsUsable(float number, const char* setter) const {
    if (std::isfinite(number)) {
        return true;
    }
    GetWorld().Log().Error(std::string("Slider.") + setter + " on '" + GetGameObject().Name() +
                           "' refused a number that is not finite; the slider keeps its state");
    return false;
}

void Slider::SetMinimum(float minimum) {
    if (!IsUsable(minimum, "SetMinimum")) {
        return;
    }
    _minimum = minimum;
    // The maximum moves before Apply because std::clamp needs its low end not above its high end.
    // With 0 to 1 at 0.5, SetMinimum(5) gives 5 to 5 and the value becomes 5.
    _maximum = std::max(_maximum, minimum);
    Apply(_value, false);
}

void Slider::SetMaximum(float maximum) {
    if (!IsUsable(maximum, "SetMaximum")) {
        return;
    }
    _maximum = maximum;
    _minimum = std::min(_minimum, maximum);
    Apply(_value, false);
}

void Slider::SetValue(float value) {
    if (IsUsable(value, "SetValue")) {
        Apply(value, false);
    }
}

float Slider::ValueAtScreenPoint(glm::vec2 screen) const {
    const RectArea* area = Area();
    if (area == nullptr) {
        return _minimum;
    }
    const UiRect rect = area->Rect();
    const float x = area->ScreenPointToLocalPoint(screen).x;
    // The width test prevents a division by zero. With xMin -100 and width 200, a local x of 50
    // gives 0.75, which is 7.5 on a range of 0 to 10.
    const float along = rect.width > 0.f ? std::clamp((x - rect.xMin) / rect.width, 0.f, 1.f) : 0.f;
    // lerp is exact at both ends, so the right edge gives the maximum itself.
    return std::isfinite(along) ? std::lerp(_minimum, _maximum, along) : _minimum;
}

void Slider::OnPointerDown(glm::vec2 screen) {
    Apply(ValueAtScreenPoint(screen), true);
}

void Slider::OnPointerDrag(glm::vec2 screen) {
    Apply(ValueAtScreenPoint(screen), true);
}

void Slider::OnPointerUp() {
    // Without a lift position the value stays where the last press or drag left it.
    if (const std::optional<glm::vec2>& lift = LiftPosition()) {
        Apply(ValueAtScreenPoint(*lift), true);
    }
}

void Slider::Apply(float value, bool byUser) {
    const float clamped = std::clamp(value, _minimum, _maximum);
    // The clamped number is what counts: SetValue(5) on a slider already at its maximum of 1 does
    // nothing.
    if (clamped == _value) {
        return;
    }
    // Stored before the event, so a listener that reads Value() sees the new number; one that
    // calls SetValue comes back here with byUser false and raises no second event.
    _value = clamped;
    // The longest finite float takes 44 bytes here: sign, 39 digits, point, two decimals and the
    // terminator.
    char shown[48];
    std::snprintf(shown, sizeof shown, "%.2f", static_cast<double>(_value));
    GetWorld().GetTrace().Emit("ui", "slider \"" + GetGameObject().Name() + "\" " + shown);
    if (byUser) {
        _onValueChanged.Invoke(_value);
    }
}

}  // namespace engine

/*
 * Flips a stored state when a pointer lifts inside the RectArea, or sets it from code. Both ways
 * meet in Apply, which ignores an unchanged state and raises the event for pointers only.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectArea.h"

namespace engine {

void Toggle::Reflect(TypeBuilder<Toggle>& type) {
    type.Field("isOn", &Toggle::_isOn)
        .Field("onValueChanged", &Toggle::_onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool isOn) {
    Apply(isOn, false);
}

void Toggle::OnPointerUp() {
    // The rectangle is read at the lift, as a Button's is.
    const std::optional<glm::vec2>& lift = LiftPosition();
    // A hold that ended without a lift position leaves the area null, so nothing flips.
    const RectArea* area = lift ? Area() : nullptr;
    if (area != nullptr && area->ContainsScreenPoint(*lift)) {
        Apply(!_isOn, true);
    }
}

void Toggle::Apply(bool isOn, bool byUser) {
    if (isOn == _isOn) {
        return;
    }
    // Stored first, so listeners that read IsOn() see the new state.
    _isOn = isOn;
    GetWorld().GetTrace().Emit("ui", "toggle \"" + GetGameObject().Name() + "\" " + (_isOn ? "on" : "off"));
    if (byUser) {
        _onValueChanged.Invoke(_isOn);
    }
}

}  // namespace engine

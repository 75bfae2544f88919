/*
 * Ties a widget to the pointer routing: it is registered while enabled, says whether a press lands
 * on it, and passes each hold to the widget's hooks through the world's Guard. A hold runs from
 * BeginHold through Drag calls to EndHold, and the held flag changes before the press and release
 * hooks run.
 */
#include "engine/ui/OnScreenControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectArea.h"
#include "engine/ui/UiInputModule.h"

namespace engine {

RectArea* OnScreenControl::Area() const {
    // Looked up on use, so the order in which an object's components were added does not matter.
    RectArea* area = GetGameObject().GetComponent<RectArea>();
    // Every default hit test comes through here, so the flag keeps a missing RectArea from being
    // logged at each press.
    if (area == nullptr && !_missingAreaReported) {
        _missingAreaReported = true;
        GetWorld().Log().Error(TypeName() + " on '" + GetGameObject().Name() +
                               "' has no RectArea on its object, so no pointer can reach it; add a RectArea "
                               "(it gives the control its screen rectangle)");
    }
    return area;
}

void OnScreenControl::OnEnable() {
    _module = GetWorld().FindModule<UiInputModule>();
    if (_module == nullptr) {
        if (!_missingModuleReported) {
            _missingModuleReported = true;
            GetWorld().Log().Error(TypeName() + " on '" + GetGameObject().Name() +
                                   "' gets no pointers: the world has no UiInputModule; add it with "
                                   "AddModule<UiInputModule>(world) after the InputSystem");
        }
        return;
    }
    _module->Register(*this);
}

void OnScreenControl::OnDisable() {
    if (_module != nullptr) {
        // Unregistered before the hold ends, so the release hook runs when the routing no longer
        // lists this control.
        _module->Unregister(*this);
        _module = nullptr;
    }
    EndHold();
}

void OnScreenControl::Start() {
    (void)Area();
}

bool OnScreenControl::Accepts(glm::vec2 screen) const {
    return !_held && IsActiveAndEnabled() && HitsScreenPoint(screen);
}

bool OnScreenControl::HitsScreenPoint(glm::vec2 screen) const {
    const RectArea* area = Area();
    return area != nullptr && area->ContainsScreenPoint(screen);
}

void OnScreenControl::BeginHold(glm::vec2 screen) {
    _held = true;
    GetWorld().Guard(*this, "OnPointerDown", [&] { OnPointerDown(screen); });
}

void OnScreenControl::Drag(glm::vec2 screen) {
    if (_held) {
        GetWorld().Guard(*this, "OnPointerDrag", [&] { OnPointerDrag(screen); });
    }
}

void OnScreenControl::EndHold(std::optional<glm::vec2> liftAt) {
    if (!_held) {
        return;
    }
    // Cleared before the hook, so if a listener disables this control during the release, the
    // nested EndHold returns at the test above and OnPointerUp does not run twice.
    _held = false;
    _liftPosition = liftAt;
    GetWorld().Guard(*this, "OnPointerUp", [&] { OnPointerUp(); });
    _liftPosition.reset();
}

}  // namespace engine

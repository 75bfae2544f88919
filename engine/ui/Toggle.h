#pragma once

#include "engine/events/WiredEvent.h"
#include "engine/ui/OnScreenControl.h"

namespace engine {

template <class T>
class TypeBuilder;

/// An on/off switch on a RectArea (needed on its object, like Button's).
///
/// A pointer that goes down inside the rectangle and lifts while still inside it flips the state
/// once, as a Button clicks: the flip traces `ui toggle "ObjectName" on` (or `off`), then raises
/// OnValueChanged with the new state. A lift outside, or a hold ended by disabling, deactivating or
/// destroying the toggle, flips nothing.
///
/// A state set by code (SetIsOn) is traced when it changes but never reported: only users raise
/// OnValueChanged.
class Toggle final : public OnScreenControl {
public:
    /// Content fields "isOn" (bool, default false) and "onValueChanged" (WiredEvent<bool>); method
    /// "SetIsOn".
    static void Reflect(TypeBuilder<Toggle>& type);

    [[nodiscard]] bool IsOn() const { return _isOn; }
    /// Sets the state; traced if it changes, not reported.
    void SetIsOn(bool isOn);
    /// The change list: persistent calls from content, then code listeners; raised after the trace
    /// line of each flip a pointer makes, with the new state.
    [[nodiscard]] WiredEvent<bool>& OnValueChanged() { return _onValueChanged; }

protected:
    void OnPointerDown(glm::vec2 /*screen*/) override {}
    void OnPointerDrag(glm::vec2 /*screen*/) override {}
    void OnPointerUp() override;

private:
    void Apply(bool isOn, bool byUser);

    bool _isOn = false;
    WiredEvent<bool> _onValueChanged;
};

}  // namespace engine

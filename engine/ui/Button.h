#pragma once

#include "engine/events/WiredEvent.h"
#include "engine/ui/OnScreenControl.h"

namespace engine {

template <class T>
class TypeBuilder;

/// A clickable widget: needs a RectArea on its object (like the on-screen controls).
///
/// A pointer (a touch, or the mouse's left button, routed by the UiInputModule) that goes down
/// inside the rectangle and lifts while still inside it clicks once, provided the button is
/// interactable at the press and at the release. A lift outside, a hold ended by disabling,
/// deactivating or destroying the button, or a button not interactable does not click. A
/// non-interactable button still takes the pointers that go down on it, so nothing beneath is
/// pressed through it. A click traces `ui click "ObjectName"`, then raises OnClick.
class Button final : public OnScreenControl {
public:
    /// Content fields "interactable" (bool, default true) and "onClick" (WiredEvent<>); method
    /// "SetInteractable".
    static void Reflect(TypeBuilder<Button>& type);

    [[nodiscard]] bool Interactable() const { return _interactable; }
    /// Takes effect for the next press and the next release; not traced (what it means to the
    /// player, a greyed-out hint, is the game's to show).
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// The click list: persistent calls from content, then code listeners, raised after the trace
    /// line of each click.
    [[nodiscard]] WiredEvent<>& OnClick() { return _onClick; }

protected:
    void OnPointerDown(glm::vec2 screen) override;
    void OnPointerDrag(glm::vec2 /*screen*/) override {}
    void OnPointerUp() override;

private:
    bool _interactable = true;
    bool _pressedInteractable = false;  // interactable when the holding pointer went down
    WiredEvent<> _onClick;
};

}  // namespace engine

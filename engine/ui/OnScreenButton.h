#pragma once

#include "engine/events/WiredEvent.h"
#include "engine/ui/OnScreenControl.h"

namespace engine {

template <class T>
class TypeBuilder;

/// An on-screen button: pressed while a pointer that went down inside its RectArea stays down,
/// wherever it moves. `pressedChanged` is raised after the change, with true on the press and
/// false on the release (also when the button is disabled while pressed).
class OnScreenButton final : public OnScreenControl {
public:
    /// Content field "pressedChanged" (WiredEvent<bool>).
    static void Reflect(TypeBuilder<OnScreenButton>& type);

    [[nodiscard]] bool IsPressed() const { return IsHeld(); }
    /// Raised after each press (true) and release (false).
    [[nodiscard]] WiredEvent<bool>& PressedChanged() { return _pressedChanged; }

protected:
    void OnPointerDown(glm::vec2 screen) override;
    void OnPointerDrag(glm::vec2 /*screen*/) override {}
    void OnPointerUp() override;

private:
    WiredEvent<bool> _pressedChanged;
};

}  // namespace engine

#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "engine/core/Component.h"

namespace engine {

class RectArea;
class UiInputModule;

/// Base of the pointer widgets (the on-screen stick and button, Button). A control needs a RectArea on its
/// own object: a pointer (a touch, or the mouse's left button) that goes down inside that rectangle while the
/// control holds no other pointer is captured by it, and drives it until that pointer lifts, wherever it
/// moves. Pointers are routed by the world's UiInputModule; a control takes part while it is active and
/// enabled. Disabling a held control (also deactivating or destroying its object) releases its pointer: the
/// control reports the release as if the finger had lifted.
class OnScreenControl : public Component {
public:
    /// True while a pointer holds the control.
    [[nodiscard]] bool IsHeld() const { return _held; }
    /// The RectArea on this object, or nullptr (reported once in the log). Valid while the
    /// RectArea lives.
    [[nodiscard]] RectArea* Area() const;

protected:
    OnScreenControl() = default;

    // Called by the routing after the held state changes; positions are screen pixels.
    /// A pointer went down at `screen` inside the rectangle and now holds the control.
    virtual void OnPointerDown(glm::vec2 screen) = 0;
    /// The holding pointer is at `screen` (called every input update while it is held, moved or not).
    virtual void OnPointerDrag(glm::vec2 screen) = 0;
    /// The holding pointer lifted (or the control was disabled while held).
    virtual void OnPointerUp() = 0;
    /// Inside OnPointerUp: where the holding pointer lifted, in screen pixels; none when the hold
    /// ended otherwise (the control disabled, deactivated or destroyed, or a lift nobody saw).
    [[nodiscard]] const std::optional<glm::vec2>& LiftPosition() const { return _liftPosition; }
    /// Whether a press at `screen` lands on the control: by default, inside its RectArea. A
    /// widget that shows more than its rectangle (an open dropdown list) widens it.
    [[nodiscard]] virtual bool HitsScreenPoint(glm::vec2 screen) const;
    /// True while the control lies over the others (an open list): its presses are tried first.
    [[nodiscard]] virtual bool LiesOnTop() const { return false; }

    void OnEnable() override;
    void OnDisable() override;
    /// Reports a missing RectArea (every component of the object exists by now).
    void Start() override;

private:
    friend class UiInputModule;

    /// Whether a press at `screen` lands on this control (and it has a rectangle).
    [[nodiscard]] bool Accepts(glm::vec2 screen) const;
    void BeginHold(glm::vec2 screen);
    void Drag(glm::vec2 screen);
    /// `liftAt`: where the pointer lifted; none for a hold ended by anything else.
    void EndHold(std::optional<glm::vec2> liftAt = std::nullopt);

    UiInputModule* _module = nullptr;  // where this control is registered while enabled
    bool _held = false;
    std::optional<glm::vec2> _liftPosition;  // set only while OnPointerUp runs
    mutable bool _missingAreaReported = false;
    bool _missingModuleReported = false;
};

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/core/WorldModule.h"
#include "engine/input/Touchscreen.h"

namespace engine {

class InputSystem;
class OnScreenControl;
class World;

/// Routes pointers to the pointer widgets (OnScreenStick, OnScreenButton, Button, Slider, Toggle,
/// Dropdown).
///
/// Pointers are the touch screen's touches and the mouse's left button (one more pointer, so the
/// controls also work with a mouse on desktop). Each input phase, after the InputSystem's:
///   1. touches, in slot order: a touch seen for the first time is a press at its start position;
///      while it is down its holder follows its position; when it ends its holder is released
///      there;
///   2. the mouse: a left-button release ends its hold at the pointer's position; a press at the
///      pointer's position; while the button is held its holder follows the pointer.
/// A press goes to the first control, in the order the controls were enabled, that is active and
/// enabled, holds no other pointer and whose rectangle holds the press position (RectArea's
/// half-open test); a control lying on top of the others (an open dropdown list) is tried before
/// all the rest. That control holds the pointer until it lifts; a press that lands on no
/// control is ignored for its whole life, even when it moves over one later. A touch that goes
/// down and up within one frame still presses and releases, in that order.
///
/// Order: add it after the InputSystem (the constructor checks), so that modules, which run in
/// the order they were added, read this frame's input. It allocates nothing per frame; the list
/// of controls grows only when controls are enabled.
class UiInputModule final : public WorldModule {
public:
    /// Reads the world's InputSystem, which must have been added before (std::logic_error
    /// otherwise). In a world: AddModule<UiInputModule>(world).
    explicit UiInputModule(World& world);

    void OnInputPhase() override;

private:
    friend class OnScreenControl;

    static constexpr int MousePointer = Touchscreen::MaxTouches;
    static constexpr int PointerCount = Touchscreen::MaxTouches + 1;

    struct Pointer {
        OnScreenControl* holder = nullptr;  // the control it went down on, or none
        bool tracked = false;               // a touch slot whose current touch was seen pressing
    };

    /// A control became active and enabled / stopped being so. Unregister forgets its pointers;
    /// the control reports its own release.
    void Register(OnScreenControl& control);
    void Unregister(OnScreenControl& control);

    void RouteTouches();
    void RouteMouse();
    void Press(int pointer, glm::vec2 screen);
    void Drag(int pointer, glm::vec2 screen);
    /// `liftAt`: where the pointer lifted; none when its hold ends without a lift seen there.
    void Release(int pointer, std::optional<glm::vec2> liftAt = std::nullopt);

    const InputSystem& _input;
    std::array<Pointer, PointerCount> _pointers{};
    std::vector<OnScreenControl*> _controls;  // in enable order; null where one left while routing
    bool _routing = false;
    bool _compactNeeded = false;
    std::uint64_t _routedUpdate = 0;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

namespace engine {

/// What the host reported; queued by the input system's host calls and folded into device
/// state at the next input phase, in the order the calls were made.
enum class HostInputEventKind : std::uint8_t {
    KeyDown,             // code: Key
    KeyUp,               // code: Key
    MouseMoveTo,         // vector: new position in pixels
    MouseMoveBy,         // vector: movement in pixels
    MouseWarpTo,         // vector: new position in pixels, with no movement (the host placed it)
    MouseButtonDown,     // code: MouseButton
    MouseButtonUp,       // code: MouseButton
    MouseScroll,         // vector: scroll amount
    GamepadStick,        // code: GamepadStick; vector: deflection
    GamepadButtonValue,  // code: GamepadButton; scalar: actuation 0..1
    TouchBegin,          // code: touch id; vector: position in pixels
    TouchMove,           // code: touch id; vector: position in pixels
    TouchEnd,            // code: touch id
};

/// One queued host event. Plain data; the queue allocates nothing once it has grown.
struct HostInputEvent {
    HostInputEventKind kind = HostInputEventKind::KeyDown;
    int code = 0;
    glm::vec2 vector{0.f, 0.f};
    float scalar = 0.f;
};

}  // namespace engine

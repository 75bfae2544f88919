#pragma once

#include "engine/core/WorldModule.h"

namespace engine {

class Trace;

/// Whether the mouse cursor is held in place (first-person look) or moves freely over the screen.
enum class CursorLockState : unsigned char { None, Locked };

/// The mouse cursor: its lock state and whether it is drawn. One per world:
/// `world.AddModule<Cursor>(world.GetTrace())`, found with FindModule<Cursor>().
///
/// A change of lock state is something the player notices (the pointer vanishes into the view or
/// comes back), so it is traced, after the change, on channel "cursor" as `locked` or `free`;
/// setting the state it already has traces nothing. The start state (None, visible) is not traced.
/// Visibility is a drawing detail and is not traced. The two are independent: the host's window
/// decides how a locked cursor is drawn. Input is unaffected; the mouse keeps reporting movement.
class Cursor final : public WorldModule {
public:
    /// Writes to `trace`, which must outlive the module.
    explicit Cursor(Trace& trace) : _trace(trace) {}

    [[nodiscard]] CursorLockState LockState() const { return _lockState; }
    /// Sets the lock state; traces when it changes.
    void SetLockState(CursorLockState state);

    [[nodiscard]] bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }

private:
    Trace& _trace;
    CursorLockState _lockState = CursorLockState::None;
    bool _visible = true;
};

}  // namespace engine

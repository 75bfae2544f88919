/*
 * Stores a new cursor lock state before tracing it, so a repeated state leaves no trace line.
 */
#include "engine/device/Cursor.h"

#include "engine/trace/Trace.h"

namespace engine {

void Cursor::SetLockState(CursorLockState state) {
    if (state == _lockState) {
        return;
    }
    _lockState = state;
    _trace.Emit("cursor", state == CursorLockState::Locked ? "locked" : "free");
}

}  // namespace engine

#pragma once

namespace game {

/// The cursor-lock service. Its operations deliberately do nothing: the desktop cursor is locked
/// by the player's input state instead.
class CursorLock {
public:
    void Lock() {}
    void Unlock() {}
    void TryLock() {}
};

}  // namespace game

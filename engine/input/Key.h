#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

/// A keyboard key. Control paths and scenario scripts name keys as `KeyName` spells them
/// ("w", "upArrow", "leftCtrl", "digit1", "escape").
enum class Key : unsigned char {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Space,
    Enter,
    Escape,
    Tab,
    Backspace,
    Delete,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

/// Number of keys; every Key converts to an index below it.
inline constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::F12) + 1;

/// The key's control name ("upArrow"). Static text, valid forever.
[[nodiscard]] std::string_view KeyName(Key key);
/// The key a control name stands for, ignoring case; none for an unknown name.
[[nodiscard]] std::optional<Key> FindKey(std::string_view name);

}  // namespace engine

#pragma once

#include <span>
#include <string_view>

namespace engine {

// The device layouts control maps may name. Some have no device here (a pen, a joystick, an XR
// controller): bindings to them are valid and simply bind nothing. A layout's base stands for it
// in paths: "<Pointer>/delta" binds the mouse and the touch screen.

/// True when `layout` is a known layout name, ignoring case.
[[nodiscard]] bool IsKnownLayout(std::string_view layout);
/// True when `layout` is `base` or derives from it, ignoring case.
[[nodiscard]] bool LayoutDerivesFrom(std::string_view layout, std::string_view base);
/// Every known layout name, in a fixed order. Static text, valid forever.
[[nodiscard]] std::span<const std::string_view> KnownLayoutNames();

}  // namespace engine

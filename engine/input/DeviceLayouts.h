#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace engine {

// The device layouts control maps may name. Some have no device here (a pen, a joystick, an XR
// controller): bindings to them are valid and simply bind nothing. A layout's base stands for it
// in paths: "<Pointer>/delta" binds the mouse and the touch screen.

/// True when `layout` is a known layout name, ignoring case.
[[nodiscard]] bool IsKnownLayout(std::string_view layout);
/// True when `layout` is `base` or derives from it, ignoring case.
[[nodiscard]] bool LayoutDerivesFrom(std::string_view layout, std::string_view base);
/// `layout` (as the table spells it) and the layouts it derives from, nearest first; empty for an
/// unknown layout. Static text, valid forever.
[[nodiscard]] std::vector<std::string_view> LayoutChain(std::string_view layout);
/// Every known layout name, in a fixed order. Static text, valid forever.
[[nodiscard]] std::span<const std::string_view> KnownLayoutNames();

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/reflect/EnumTraits.h"

namespace engine {

/// What a static collider gives the navigation mesh: nothing, ground to walk on, or a volume
/// that agents walk around (nothing inside or on top of it is walkable).
enum class NavigationArea : std::uint8_t { None, Walkable, Obstacle };

template <>
struct EnumTraits<NavigationArea> {
    static constexpr std::string_view Name = "NavigationArea";
    static constexpr std::array<std::string_view, 3> Names{"None", "Walkable", "Obstacle"};
};

}  // namespace engine

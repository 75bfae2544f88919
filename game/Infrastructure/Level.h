#pragma once

#include <array>
#include <string_view>

#include "engine/reflect/EnumTraits.h"

namespace game {

/// The five levels; content holds the numbers. Christmas is the seasonal variant of Home and
/// plays in the act-1 scene.
enum class Level : int { Home = 0, School = 1, Village = 2, Shelter = 3, Christmas = 4 };

}  // namespace game

template <>
struct engine::EnumTraits<game::Level> {
    static constexpr std::string_view Name = "Level";
    static constexpr std::array<std::string_view, 5> Names{"Home", "School", "Village", "Shelter",
                                                           "Christmas"};
};

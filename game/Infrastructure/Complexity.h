#pragma once

#include <array>
#include <string_view>

#include "engine/reflect/EnumTraits.h"

namespace game {

/// The difficulty; content holds the numbers. Normal gives the boy one life, the others three.
enum class Complexity : int { Practice = 0, Easy = 1, Normal = 2 };

}  // namespace game

template <>
struct engine::EnumTraits<game::Complexity> {
    static constexpr std::string_view Name = "Complexity";
    static constexpr std::array<std::string_view, 3> Names{"Practice", "Easy", "Normal"};
};

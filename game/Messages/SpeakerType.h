/*
 * Defines who can say a line, with the names reflection uses for them.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/reflect/EnumTraits.h"

namespace game {

/// Whose voice says a line.
enum class SpeakerType : int { Boy = 0, Mom = 1, Dad = 2 };

}  // namespace game

template <>
struct engine::EnumTraits<game::SpeakerType> {
    static constexpr std::string_view Name = "SpeakerType";
    // Kept in the order of the enum's numbers: 1 is "Mom".
    static constexpr std::array<std::string_view, 3> Names{"Boy", "Mom", "Dad"};
};

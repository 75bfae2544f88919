#pragma once

#include <array>
#include <string_view>

#include "engine/reflect/EnumTraits.h"

namespace game {

/// Which parent a finished task calls; None calls no parent.
enum class ParentTrigger : int { None = 0, Mom = 1, Dad = 2 };

}  // namespace game

template <>
struct engine::EnumTraits<game::ParentTrigger> {
    static constexpr std::string_view Name = "ParentTrigger";
    static constexpr std::array<std::string_view, 3> Names{"None", "Mom", "Dad"};
};

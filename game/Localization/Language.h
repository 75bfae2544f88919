#pragma once

#include <array>
#include <string_view>

#include "engine/reflect/EnumTraits.h"

namespace game {

/// The seven languages; the settings panel's language dropdown uses the number as option index.
enum class Language : int {
    English = 0,
    Russian = 1,
    Turkish = 2,
    Spanish = 3,
    Portuguese = 4,
    French = 5,
    German = 6
};

inline constexpr int LanguageCount = 7;

/// "English", "Russian", ...
[[nodiscard]] std::string_view LanguageName(Language language);

}  // namespace game

template <>
struct engine::EnumTraits<game::Language> {
    static constexpr std::string_view Name = "Language";
    static constexpr std::array<std::string_view, game::LanguageCount> Names{
        "English", "Russian", "Turkish", "Spanish", "Portuguese", "French", "German"};
};

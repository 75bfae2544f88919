/*
 * Gives a language's enum name, or "unknown" for a value without one.
 */
#include "game/Localization/Language.h"

namespace game {

std::string_view LanguageName(Language language) {
    const std::string_view name = engine::EnumName(language);
    return name.empty() ? "unknown" : name;
}

}  // namespace game

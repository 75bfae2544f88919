/*
 * Holds the rules for choosing and changing the game's language. The start language comes from the
 * device's language name; later changes pass a range check, are stored and traced, and then reach
 * the listeners through the event.
 */
#include "game/Localization/LocalizationService.h"

#include <array>
#include <string>
#include <utility>

#include "engine/trace/DebugLog.h"
#include "engine/trace/Trace.h"

namespace game {

void LocalizationService::Change(Language language) {
    const int index = static_cast<int>(language);
    // An enum class with an int base can hold numbers that name no language: a cast 7 ends here,
    // while 6 is German.
    if (index < 0 || index >= LanguageCount) {
        if (_log != nullptr) {
            _log->Warning("language " + std::to_string(index) + " is not one of the " +
                          std::to_string(LanguageCount) + " languages (0 to " +
                          std::to_string(LanguageCount - 1) + "); the language stays " +
                          std::string(LanguageName(_current)));
        }
        return;
    }
    // Stored before the event is raised, so a listener that reads `_current` already sees the new
    // language.
    _current = language;
    if (_trace != nullptr) {
        std::string quoted = "\"";
        quoted += LanguageName(language);
        quoted += '"';
        _trace->Emit("language", quoted);
    }
    OnChangeLanguage.Raise(language);
}

Language LocalizationService::StartLanguage(const std::optional<std::string>& deviceLanguage) {
    static constexpr std::array<std::pair<std::string_view, Language>, 6> Supported = {{
        {"English", Language::English},
        {"French", Language::French},
        {"German", Language::German},
        {"Portuguese", Language::Portuguese},
        {"Spanish", Language::Spanish},
        {"Turkish", Language::Turkish},
    }};
    if (deviceLanguage) {
        for (const auto& [name, language] : Supported) {
            if (*deviceLanguage == name) {
                return language;
            }
        }
    }
    // Russian needs no table entry because it is the fallback. The match is exact, so "french"
    // ends here too.
    return Language::Russian;
}

}  // namespace game

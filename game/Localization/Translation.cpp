#include "game/Localization/Translation.h"

#include "engine/trace/DebugLog.h"

namespace game {

std::string Translate(const std::vector<Translation>& translations, Language language, std::string_view owner,
                      engine::DebugLog& log) {
    for (const Translation& entry : translations) {
        if (entry.language == language) {
            return entry.translation;
        }
    }
    log.Warning(std::string(owner) + " has no " + std::string(LanguageName(language)) +
                " text; showing none");
    return {};
}

std::string MissingLanguages(const std::vector<Translation>& translations) {
    std::string missing;
    for (int index = 0; index < LanguageCount; ++index) {
        const auto language = static_cast<Language>(index);
        bool found = false;
        for (const Translation& entry : translations) {
            found = found || entry.language == language;
        }
        if (!found) {
            if (!missing.empty()) {
                missing += ", ";
            }
            missing += LanguageName(language);
        }
    }
    return missing;
}

std::string EmptyLanguages(const std::vector<Translation>& translations) {
    std::string empty;
    for (int index = 0; index < LanguageCount; ++index) {
        const auto language = static_cast<Language>(index);
        for (const Translation& entry : translations) {
            if (entry.language != language) {
                continue;
            }
            if (entry.translation.empty()) {
                if (!empty.empty()) {
                    empty += ", ";
                }
                empty += LanguageName(language);
            }
            break;  // later entries of a language are never read
        }
    }
    return empty;
}

}  // namespace game

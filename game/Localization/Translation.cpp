/*
 * Looks up localised texts and lists the gaps in them for content checks. Every lookup goes
 * through FindTranslation, so the checks judge the same entry that the game would show.
 */
#include "game/Localization/Translation.h"

#include "engine/trace/DebugLog.h"

namespace game {

// The result points into `translations`, so it holds only as long as that vector lives and is not
// changed.
const Translation* FindTranslation(const std::vector<Translation>& translations, Language language) {
    for (const Translation& entry : translations) {
        if (entry.language == language) {
            return &entry;
        }
    }
    return nullptr;
}

std::string Translate(const std::vector<Translation>& translations, Language language, std::string_view owner,
                      engine::DebugLog& log) {
    if (const Translation* entry = FindTranslation(translations, language)) {
        return entry->translation;
    }
    log.Warning(std::string(owner) + " has no " + std::string(LanguageName(language)) +
                " text; showing none");
    return {};
}

namespace {

// The languages, in `Language` order and comma-separated, whose entry in `translations` (or its
// absence) `matches`.
template <class Matches>
std::string LanguagesWhere(const std::vector<Translation>& translations, Matches matches) {
    std::string listed;
    // Counting through the languages works because their numbers run from 0 to LanguageCount - 1
    // without a gap. A list with only English and French gives MissingLanguages "Russian, Turkish,
    // Spanish, Portuguese, German".
    for (int index = 0; index < LanguageCount; ++index) {
        const auto language = static_cast<Language>(index);
        if (matches(FindTranslation(translations, language))) {
            if (!listed.empty()) {
                listed += ", ";
            }
            listed += LanguageName(language);
        }
    }
    return listed;
}

}  // namespace

std::string MissingLanguages(const std::vector<Translation>& translations) {
    return LanguagesWhere(translations, [](const Translation* entry) { return entry == nullptr; });
}

std::string EmptyLanguages(const std::vector<Translation>& translations) {
    // Later entries of a language are never read.
    return LanguagesWhere(translations, [](const Translation* entry) {
        // A language without an entry is left to MissingLanguages, so none is reported twice.
        return entry != nullptr && entry->translation.empty();
    });
}

}  // namespace game

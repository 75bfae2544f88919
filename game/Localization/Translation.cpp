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

}  // namespace game

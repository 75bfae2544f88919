#pragma once

#include <string>
#include <vector>

#include "engine/reflect/RecordBuilder.h"
#include "game/Localization/Language.h"

namespace engine {
class DebugLog;
}

namespace game {

/// One text in one language. A localised text is a list of these.
struct Translation {
    Translation() = default;
    explicit Translation(Language lang) : language(lang) {}
    Translation(Language lang, std::string text) : language(lang), translation(std::move(text)) {}

    static void Reflect(engine::RecordBuilder<Translation>& record) {
        record.Field("language", &Translation::language).Field("translation", &Translation::translation);
    }

    Language language = Language::English;
    std::string translation;
};

/// The entry of `translations` that holds `language`'s text: the first with that language, or
/// nullptr when there is none.
[[nodiscard]] const Translation* FindTranslation(const std::vector<Translation>& translations,
                                                 Language language);

/// The text of `translations` for `language`: the first entry in list order with that language.
/// A list without one gives "" and one log line naming `owner` and the language, so missing
/// content shows as an empty text instead of stopping the game.
[[nodiscard]] std::string Translate(const std::vector<Translation>& translations, Language language,
                                    std::string_view owner, engine::DebugLog& log);

/// The languages that `translations` has no entry for, in `Language` order and comma-separated
/// ("Russian, German"); "" when every language has one. For content checks of localised texts.
[[nodiscard]] std::string MissingLanguages(const std::vector<Translation>& translations);
/// The languages whose text in `translations` (the first entry of the language) is empty, in
/// `Language` order and comma-separated; "" when none is.
[[nodiscard]] std::string EmptyLanguages(const std::vector<Translation>& translations);

}  // namespace game

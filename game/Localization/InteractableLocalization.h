#pragma once

#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/Localization/Translation.h"

namespace game {

/// A text in every language: item names, task lines, subtitles. Read-only shared data.
class InteractableLocalization : public engine::DataAsset {
public:
    static void Reflect(engine::TypeBuilder<InteractableLocalization>& type) {
        type.Field("translations", &InteractableLocalization::translations);
    }

    /// The text for `language` (see Translate).
    [[nodiscard]] std::string Text(Language language, engine::DebugLog& log) const {
        return Translate(translations, language, Describe(), log);
    }

    /// Warns of a language without a text, or with an empty one: the reader would show nothing.
    void CheckFields(engine::FieldReadContext& context) const override;

    std::vector<Translation> translations;
};

}  // namespace game

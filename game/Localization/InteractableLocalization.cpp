/*
 * Checks a text asset for languages that lack words, reporting absent entries and blank ones
 * apart.
 */
#include "game/Localization/InteractableLocalization.h"

#include "engine/reflect/FieldReadContext.h"

namespace game {

void InteractableLocalization::CheckFields(engine::FieldReadContext& context) const {
    auto step = context.Enter("translations");
    // Each helper returns the languages it found as text, empty when there are none, so one asset
    // can draw both warnings.
    if (const std::string missing = MissingLanguages(translations); !missing.empty()) {
        std::string reason = "has no text in ";
        reason += missing;
        reason += "; a reader in that language shows nothing";
        context.Warning(std::move(reason));
    }
    if (const std::string empty = EmptyLanguages(translations); !empty.empty()) {
        std::string reason = "has an empty text in ";
        reason += empty;
        reason += "; write the words in that language";
        context.Warning(std::move(reason));
    }
}

}  // namespace game

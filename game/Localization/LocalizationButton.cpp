/*
 * Wires one UI button to the game-wide language setting. Start adds the click listener, each click
 * hands the configured language to the service behind the application root, and OnDestroy takes
 * the listener off again. The root is looked up at click time, so the button can be wired before
 * the root exists.
 */
#include "game/Localization/LocalizationButton.h"

#include <string>

#include "engine/content/FieldCheck.h"
#include "engine/core/World.h"
#include "game/Infrastructure/Entry.h"

namespace game {

void LocalizationButton::Reflect(engine::TypeBuilder<LocalizationButton>& type) {
    type.Field("_language", &LocalizationButton::_language)
        .Field("_languageButton", &LocalizationButton::_languageButton);
}

void LocalizationButton::CheckFields(engine::FieldCheck& check) const {
    if (!check.IsSet(_languageButton)) {
        check.Error("_languageButton", "not set; nothing switches the game to " +
                                           std::string(LanguageName(_language)) +
                                           "; set it to the Button that selects it");
    }
}

void LocalizationButton::Start() {
    if (!_languageButton) {
        GetWorld().Log().Error(Describe() +
                               ": _languageButton is not set (or was destroyed); nothing switches to " +
                               std::string(LanguageName(_language)));
        return;
    }
    // OnDestroy removes the listener from this remembered button, so a later change of
    // `_languageButton` cannot leave a listener behind on the old one.
    _wiredTo = _languageButton;
    _wiredTo->OnClick().AddListener(this, &LocalizationButton::ChangeLanguage);
}

void LocalizationButton::OnDestroy() {
    // A button that outlives this component must not call it.
    if (_wiredTo) {
        _wiredTo->OnClick().RemoveListener(this, &LocalizationButton::ChangeLanguage);
    }
}

void LocalizationButton::ChangeLanguage() {
    if (!Entry::Instance) {
        GetWorld().Log().Error(Describe() + ": no application root, so the language stays");
        return;
    }
    Entry::Instance->GetLocalizationService().Change(_language);
}

}  // namespace game

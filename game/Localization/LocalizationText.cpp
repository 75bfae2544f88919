/*
 * Shows one label's text in the current language and follows later changes. Start and OnEnable
 * lead to Subscribe, which translates once and then listens to the service; OnDisable and
 * OnDestroy lead to Unsubscribe. `_listeningTo` records whether the listener is in place, so both
 * can be called repeatedly.
 */
#include "game/Localization/LocalizationText.h"

#include <string>
#include <utility>

#include "engine/content/FieldCheck.h"
#include "engine/core/World.h"
#include "game/Infrastructure/Entry.h"

namespace game {

void LocalizationText::Reflect(engine::TypeBuilder<LocalizationText>& type) {
    type.Field("_text", &LocalizationText::_text).Field("_translations", &LocalizationText::_translations);
}

void LocalizationText::CheckFields(engine::FieldCheck& check) const {
    if (!check.IsSet(_text)) {
        check.Error("_text", "not set; set it to the TextLabel whose words this component translates");
    }
    const std::string missing = MissingLanguages(_translations);
    if (!missing.empty()) {
        check.Error("_translations", "has no entry for " + missing + "; the label would show no text in it");
    }
    // Only a warning, unlike a missing entry: the language has its entry but no words yet.
    if (const std::string empty = EmptyLanguages(_translations); !empty.empty()) {
        std::string reason = "has an empty text in ";
        reason += empty;
        reason += "; write the label's words in that language";
        check.Warning("_translations", std::move(reason));
    }
}

void LocalizationText::Start() {
    Subscribe();
}

void LocalizationText::OnEnable() {
    // Before the start, Start subscribes; after it, a label enabled again catches up.
    if (HasStarted()) {
        Subscribe();
    }
}

void LocalizationText::OnDisable() {
    Unsubscribe();
}

void LocalizationText::OnDestroy() {
    Unsubscribe();
}

void LocalizationText::SetLocalization(std::vector<Translation> translations) {
    const Language language = CurrentLanguage();
    _translations = std::move(translations);
    Translate(language);
}

void LocalizationText::Translate(Language language) {
    // Looked up before the label is checked, so the error below can quote the text that stays
    // unseen.
    std::string text = game::Translate(_translations, language, Describe(), GetWorld().Log());
    if (!_text) {
        GetWorld().Log().Error(Describe() + ": _text is not set (or was destroyed); no label shows '" + text +
                               "'");
        return;
    }
    _text->SetText(std::move(text));
}

void LocalizationText::Subscribe() {
    // Already listening: a second Add would register the same listener twice.
    if (_listeningTo) {
        return;
    }
    if (!Entry::Instance) {
        GetWorld().Log().Warning(
            Describe() +
            ": started before the application root, so its label keeps its text and does "
            "not follow the language until it is enabled again");
        return;
    }
    _listeningTo = Entry::Instance;
    LocalizationService& service = _listeningTo->GetLocalizationService();
    // The event reports only changes still to come, so the label first takes the language that is
    // current now. This is how a label enabled again catches up.
    Translate(service._current);
    service.OnChangeLanguage.Add(this, &LocalizationText::Translate);
}

void LocalizationText::Unsubscribe() {
    if (_listeningTo) {
        _listeningTo->GetLocalizationService().OnChangeLanguage.Remove(this, &LocalizationText::Translate);
    }
    // Cleared so that the next Subscribe gets past its guard, and so that OnDestroy after
    // OnDisable finds nothing left to remove.
    _listeningTo = {};
}

Language LocalizationText::CurrentLanguage() const {
    // Without a root there is no service to ask, and a start language with no device language is
    // Russian.
    return Entry::Instance ? Entry::Instance->GetLocalizationService()._current
                           : LocalizationService::StartLanguage(std::nullopt);
}

}  // namespace game

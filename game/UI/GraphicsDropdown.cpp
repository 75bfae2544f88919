/*
 * Lets the user choose between two graphics qualities by passing the dropdown's index straight to
 * the engine's quality settings. Start wires the dropdown, subscribes to the root's language event
 * and fills the options once. FillOptions goes from engine to widget, reading the level to set the
 * selection, and ChangeGraphics goes the other way. The application root serves for the language
 * alone; the quality settings are looked up in the world at each use.
 */
#include "game/UI/GraphicsDropdown.h"

#include <array>
#include <string>

#include "engine/content/FieldCheck.h"
#include "engine/core/World.h"
#include "engine/device/QualitySettings.h"
#include "game/Infrastructure/Entry.h"

namespace game {

void GraphicsDropdown::Reflect(engine::TypeBuilder<GraphicsDropdown>& type) {
    type.Field("_dropdown", &GraphicsDropdown::_dropdown)
        .Field("_translationsLow", &GraphicsDropdown::_translationsLow)
        .Field("_translationsNormal", &GraphicsDropdown::_translationsNormal);
}

void GraphicsDropdown::CheckFields(engine::FieldCheck& check) const {
    if (!check.IsSet(_dropdown)) {
        check.Error("_dropdown", "not set; set it to the Dropdown that chooses the graphics quality");
    }
    if (const std::string missing = MissingLanguages(_translationsLow); !missing.empty()) {
        check.Error("_translationsLow",
                    "has no entry for " + missing + "; the low option would show no text in it");
    }
    if (const std::string missing = MissingLanguages(_translationsNormal); !missing.empty()) {
        check.Error("_translationsNormal",
                    "has no entry for " + missing + "; the normal option would show no text in it");
    }
}

void GraphicsDropdown::Start() {
    if (_dropdown) {
        // Remembered separately so that OnDestroy takes the listener off the dropdown it was added
        // to, even if _dropdown has changed or was emptied.
        _wiredTo = _dropdown;
        _wiredTo->OnValueChanged().AddListener(this, &GraphicsDropdown::ChangeGraphics);
    } else {
        GetWorld().Log().Error(Describe() +
                               ": _dropdown is not set (or was destroyed); no quality can be chosen");
    }
    if (!Entry::Instance) {
        GetWorld().Log().Warning(
            Describe() +
            ": started before the application root, so it shows no options and does not follow the language");
        return;
    }
    _listeningTo = Entry::Instance;
    LocalizationService& service = _listeningTo->GetLocalizationService();
    service.OnChangeLanguage.Add(this, &GraphicsDropdown::FillOptions);
    // Fills at once with the language in force, since the subscription is there for later changes.
    FillOptions(service._current);
}

void GraphicsDropdown::OnDestroy() {
    // The language service and a dropdown that outlives this component must not call it.
    if (_listeningTo) {
        _listeningTo->GetLocalizationService().OnChangeLanguage.Remove(this, &GraphicsDropdown::FillOptions);
    }
    // Cleared after the removal, which still needs the reference to find the service.
    _listeningTo = {};
    if (_wiredTo) {
        _wiredTo->OnValueChanged().RemoveListener(this, &GraphicsDropdown::ChangeGraphics);
    }
    _wiredTo = {};
}

void GraphicsDropdown::FillOptions(Language language) {
    if (!_dropdown) {
        return;
    }
    engine::DebugLog& log = GetWorld().Log();
    // The position in this array is the quality level: low is 0 and normal is 1. Swapping the two
    // lines would make a pick of low set level 1.
    const std::array<std::string, engine::QualitySettings::LevelCount> options{
        Translate(_translationsLow, language, Describe(), log),
        Translate(_translationsNormal, language, Describe(), log)};
    _dropdown->ClearOptions();
    _dropdown->AddOptions(options);

    const auto* quality = GetWorld().FindModule<engine::QualitySettings>();
    // The options are already in place at this point, so without quality settings the texts still
    // follow the language and just the selection is left alone.
    if (quality == nullptr) {
        log.Error(Describe() + ": no quality settings in this world; the selection stays as it was");
        return;
    }
    const int level = quality->Level();
    // Keeps SetValue within the options: 0 up to LevelCount - 1 pass, while -1 or LevelCount
    // itself is logged and skipped.
    if (level < 0 || level >= engine::QualitySettings::LevelCount) {
        log.Warning(Describe() + ": the quality level " + std::to_string(level) +
                    " has no option; the selection stays as it was");
        return;
    }
    // Traced, not reported: the level is the engine's already.
    _dropdown->SetValue(level);
}

// Passes the index on unconverted, which relies on the option order set in FillOptions. It does
// not need the root, so a missing Entry does not block a change of quality.
void GraphicsDropdown::ChangeGraphics(int index) {
    auto* quality = GetWorld().FindModule<engine::QualitySettings>();
    if (quality == nullptr) {
        GetWorld().Log().Error(Describe() + ": no quality settings in this world; the quality stays");
        return;
    }
    quality->SetLevel(index);  // refuses, and logs, a level without an option
}

}  // namespace game

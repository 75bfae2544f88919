/*
 * Connects the settings widgets to the run's Settings, the localization service and the mixer.
 * Start first copies the stored values into the widgets, then SetMethods adds the handlers. From
 * then on data flows the other way: a user's change reaches its handler, which writes it to an
 * object the root owns, and the music and sound switches also set the mixer. The show and hide
 * buttons go through Pause and Resume to SetPanelShown. Without a root at the start no handler is
 * added.
 */
#include "game/UI/SettingsView.h"

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/content/FieldCheck.h"
#include "engine/core/World.h"
#include "game/Infrastructure/Entry.h"
#include "game/Infrastructure/Settings.h"
#include "game/Localization/LocalizationService.h"

namespace game {

void SettingsView::Reflect(engine::TypeBuilder<SettingsView>& type) {
    type.Field("_panel", &SettingsView::_panel)
        .Field("_show", &SettingsView::_show)
        .Field("_hide", &SettingsView::_hide)
        .Field("_sens", &SettingsView::_sens)
        .Field("_music", &SettingsView::_music)
        .Field("_sounds", &SettingsView::_sounds)
        .Field("_localization", &SettingsView::_localization)
        .Field("OnPause", &SettingsView::OnPause)
        .Field("OnResume", &SettingsView::OnResume);
}

// The keys are the dropdown's option indexes, so this order must match the options in content and
// the order named in the CheckFields message.
SettingsView::SettingsView() {
    _locales.emplace(0, Language::English);
    _locales.emplace(1, Language::Russian);
    _locales.emplace(2, Language::Turkish);
    _locales.emplace(3, Language::Spanish);
    _locales.emplace(4, Language::Portuguese);
    _locales.emplace(5, Language::French);
    _locales.emplace(6, Language::German);
}

void SettingsView::CheckFields(engine::FieldCheck& check) const {
    if (!check.IsSet(_panel)) {
        check.Error("_panel", "not set; the settings panel could never be shown");
    }
    if (!check.IsSet(_show)) {
        check.Error("_show", "not set; no button opens the settings panel");
    }
    if (!check.IsSet(_hide)) {
        check.Error("_hide", "not set; no button closes the settings panel");
    }
    if (!check.IsSet(_sens)) {
        check.Error("_sens", "not set; the look sensitivity could not be changed");
    }
    if (!check.IsSet(_music)) {
        check.Error("_music", "not set; the music could not be switched");
    }
    if (!check.IsSet(_sounds)) {
        check.Error("_sounds", "not set; the sounds could not be switched");
    }
    if (!check.IsSet(_localization)) {
        check.Error("_localization", "not set; the language could not be chosen");
    } else if (const engine::Dropdown* dropdown = check.Target(_localization)) {
        // Counted only when the check can reach the dropdown itself; with 6 options, for example,
        // the error names 6 beside the required count.
        const std::size_t count = dropdown->Options().size();
        if (count != static_cast<std::size_t>(LanguageCount)) {
            std::string reason = "its dropdown offers ";
            reason += std::to_string(count);
            reason += " options; it needs exactly the ";
            reason += std::to_string(LanguageCount);
            reason +=
                " languages, in the order English, Russian, Turkish, Spanish, Portuguese, French, German";
            check.Error("_localization", std::move(reason));
        }
    }
}

void SettingsView::Start() {
    SetStartValues();
    // SetMethods reads _localizationService, which SetStartValues fills only when it found a root.
    if (!_entry) {
        return;
    }
    SetMethods();
}

void SettingsView::SetStartValues() {
    engine::World& world = GetWorld();
    _mixer = world.FindModule<engine::AudioSystem>();
    _entry = Entry::Instance;
    if (!_entry) {
        world.Log().Error(Describe() + ": no application root; the settings panel shows and changes nothing");
        return;
    }
    _settings = &_entry->GetSettings();
    const float sens = _settings->Sens();
    // Range before value, so the value is never clamped into the widget's old range.
    if (_sens) {
        // The range is built around the stored value: 7 gives a slider from 2 to 14. A panel that
        // starts when the stored value is 14 gets 4 to 28, so the limits move with the last
        // choice.
        _sens->SetMinimum(sens / 3.5f);
        _sens->SetMaximum(sens + sens);
        _sens->SetValue(sens);
    }
    if (_music) {
        _music->SetIsOn(_settings->MusicIsOn);
    }
    if (_sounds) {
        _sounds->SetIsOn(_settings->SoundsIsOn);
    }
    _localizationService = &_entry->GetLocalizationService();
}

// A missing widget costs its own function and one logged error; the others are still wired. The
// handlers go through Listen, whose handle is empty once the panel is destroyed, so none has to be
// removed then.
void SettingsView::SetMethods() {
    if (_sens) {
        Listen(*this, _sens->OnValueChanged(), &SettingsView::SetSens);
    } else {
        ReportMissing("_sens", "the look sensitivity cannot be changed");
    }
    if (_music) {
        Listen(*this, _music->OnValueChanged(), &SettingsView::SetMusic);
    } else {
        ReportMissing("_music", "the music cannot be switched");
    }
    if (_sounds) {
        Listen(*this, _sounds->OnValueChanged(), &SettingsView::SetSounds);
    } else {
        ReportMissing("_sounds", "the sounds cannot be switched");
    }
    if (_show) {
        Listen(*this, _show->OnClick(), &SettingsView::Pause);
    } else {
        ReportMissing("_show", "nothing opens the settings panel");
    }
    if (_hide) {
        Listen(*this, _hide->OnClick(), &SettingsView::Resume);
    } else {
        ReportMissing("_hide", "nothing closes the settings panel");
    }
    // Tested last, since the early return would otherwise skip the wiring of the other widgets.
    if (!_localization) {
        ReportMissing("_localization", "the language cannot be chosen");
        return;
    }
    Listen(*this, _localization->OnValueChanged(), &SettingsView::SelectLocale);
    // A value set by code is not reported, so this shows the language without changing it again.
    const Language current = _localizationService->_current;
    // Searches the map backwards, from language to index: French gives 5. A language that is not
    // in the map leaves the dropdown as it is.
    for (const auto& [index, language] : _locales) {
        if (language == current) {
            _localization->SetValue(index);
            break;
        }
    }
}

void SettingsView::ReportMissing(std::string_view field, std::string_view consequence) const {
    std::string message = Describe();
    message += ": ";
    message += field;
    message += " is not set (or was destroyed); ";
    message += consequence;
    GetWorld().Log().Error(message);
}

void SettingsView::SetSens(float sens) {
    // _settings is a raw pointer into the root, so it may be used only while the root is alive.
    if (_entry) {
        _settings->SetSens(sens);
    }
}

void SettingsView::SetMusic(bool isOn) {
    if (_entry) {
        _settings->MusicIsOn = isOn;
    }
    SetMixer("Music", isOn);
}

void SettingsView::SetSounds(bool isOn) {
    if (_entry) {
        _settings->SoundsIsOn = isOn;
    }
    SetMixer("Sounds", isOn);
}

void SettingsView::SetMixer(std::string_view parameter, bool isOn) {
    // SetMusic and SetSounds store the choice before this call, so without an audio system only
    // the mixer level stays unchanged.
    if (_mixer == nullptr) {
        std::string message = Describe();
        message += ": no audio system in this world; \"";
        message += parameter;
        message += "\" is not set";
        GetWorld().Log().Error(message);
        return;
    }
    _mixer->SetFloat(parameter, isOn ? OnDecibels : OffDecibels);
}

void SettingsView::SelectLocale(int index) {
    if (!_entry) {
        return;
    }
    // Options can outnumber the map: index 7 is not found, so it is logged and Change is not
    // called.
    const auto found = _locales.find(index);
    if (found == _locales.end()) {
        std::string message = Describe();
        message += ": language option ";
        message += std::to_string(index);
        message += " names none of the ";
        message += std::to_string(LanguageCount);
        message += " languages (options 0 to ";
        message += std::to_string(LanguageCount - 1);
        message += "); the language stays ";
        message += LanguageName(_localizationService->_current);
        GetWorld().Log().Warning(message);
        return;
    }
    // Also for the language already current: every follower renders again.
    _localizationService->Change(found->second);
}

// OnPause is raised whatever SetPanelShown did, also when the panel is missing or was already
// open, so its listeners must bear repeated calls.
void SettingsView::Pause() {
    SetPanelShown(true);
    OnPause.Invoke();
}

void SettingsView::Resume() {
    SetPanelShown(false);
    OnResume.Invoke();
}

void SettingsView::SetPanelShown(bool shown) {
    if (!_panel) {
        ReportMissing("_panel", "there is no panel to show or hide");
        return;
    }
    if (_panel->ActiveSelf() == shown) {
        return;
    }
    _panel->SetActive(shown);
    std::string line = "\"";
    line += _panel->Name();
    line += shown ? "\" opened" : "\" closed";
    GetWorld().GetTrace().Emit("screen", line);
}

}  // namespace game

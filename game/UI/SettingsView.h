#pragma once

#include <map>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/WiredEvent.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/Localization/Language.h"

namespace engine {
class AudioSystem;
}

namespace game {

class Entry;
class LocalizationService;
class Settings;

/// The settings panel: look sensitivity, music and sounds on or off, and the language. It keeps no
/// choice of its own: it shows the run's `Settings` and the current language when it starts and
/// writes them back on every change a user makes, so each scene's panel shows what the last one set.
///
/// At start the slider's range becomes sensitivity / 3.5 to twice the sensitivity, its value the
/// sensitivity; the toggles show the settings and the mixer is left as it is. Then `SetMethods`
/// wires the widgets and selects the current language in the dropdown. The engine's widgets report
/// only users' changes, never values set by code, so none of these start values reaches a handler:
/// no `OnSens` and no language change is raised by the start.
///
/// The dropdown's option index is the `Language` value; content gives exactly the seven languages
/// in that order (`tiptoe check` refuses another count). A pick without a language (options added by
/// code) is ignored with a warning.
///
/// The mixer is the world's audio system (one per world): "Music" and "Sounds" are set to 0 dB when
/// on and -80 dB when off. Opening and closing the panel trace `screen "PANEL" opened` / `closed`
/// (the panel object's name) when its state changes, then raise OnPause / OnResume every time.
/// Sits on an object that stays active while the panel is hidden.
class SettingsView : public engine::Component {
public:
    /// The mixer level of a switch turned on, and of one turned off.
    static constexpr float OnDecibels = 0.f;
    static constexpr float OffDecibels = -80.f;

    /// Content fields "_panel", "_show", "_hide", "_sens", "_music", "_sounds", "_localization",
    /// "OnPause", "OnResume".
    static void Reflect(engine::TypeBuilder<SettingsView>& type);

    /// Refuses a missing widget and a language dropdown without exactly the seven languages.
    void CheckFields(engine::FieldCheck& check) const override;

    /// Raised each time the panel opens, after it is shown.
    engine::WiredEvent<> OnPause;
    /// Raised each time the panel closes, after it is hidden.
    engine::WiredEvent<> OnResume;

protected:
    SettingsView();

    void Start() override;

    /// Hides the panel, then raises OnResume. Reached as a virtual call.
    virtual void Resume();
    /// Shows the panel, then raises OnPause. Reached as a virtual call.
    virtual void Pause();
    /// Adds the handlers to the widgets, then selects the current language in the dropdown.
    virtual void SetMethods();

    /// Logs an error naming the component; for the variants' own wiring problems.
    void ReportMissing(std::string_view field, std::string_view consequence) const;
    /// Adds `handler` of `panel` (a virtual one is called as such) to `event`, through a handle, so
    /// a widget that outlives the panel never calls into it.
    template <class Panel, class... Args>
    static void Listen(Panel& panel, engine::WiredEvent<Args...>& event, void (Panel::*handler)(Args...)) {
        event.AddListener([self = engine::Ref<Panel>(&panel), handler](Args... args) {
            if (self) {
                ((*self).*handler)(args...);
            }
        });
    }
    /// The application root, absent when the panel found none at its start.
    [[nodiscard]] const engine::Ref<Entry>& RootEntry() const { return _entry; }

    engine::Ref<engine::GameObject> _panel;
    engine::Ref<engine::Button> _show;
    engine::Ref<engine::Button> _hide;
    engine::Ref<engine::Slider> _sens;
    engine::Ref<engine::Toggle> _music;
    engine::Ref<engine::Toggle> _sounds;
    engine::AudioSystem* _mixer = nullptr;  // the world's: there is one mixer per world
    engine::Ref<engine::Dropdown> _localization;

private:
    void SetStartValues();
    void SetSens(float sens);
    void SetMusic(bool isOn);
    void SetSounds(bool isOn);
    void SelectLocale(int index);
    void SetMixer(std::string_view parameter, bool isOn);
    void SetPanelShown(bool shown);

    engine::Ref<Entry> _entry;
    Settings* _settings = nullptr;                        // owned by _entry
    LocalizationService* _localizationService = nullptr;  // owned by _entry
    std::map<int, Language> _locales;
};

}  // namespace game

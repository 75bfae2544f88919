#pragma once

#include <optional>
#include <string>

#include "engine/events/Event.h"
#include "game/Localization/Language.h"

namespace game {

/// The current language of the whole game and its change event. Made once per run by the root.
class LocalizationService {
public:
    /// Starts in the device language when the game has it, otherwise in Russian.
    explicit LocalizationService(const std::optional<std::string>& deviceLanguage)
        : _current(StartLanguage(deviceLanguage)) {}

    /// Sets the language and raises OnChangeLanguage, also when it is already current.
    void Change(Language language) {
        _current = language;
        OnChangeLanguage.Raise(language);
    }
    [[nodiscard]] Language Current() const { return _current; }

    /// The start language for a device language ("French"); none reported gives Russian.
    [[nodiscard]] static Language StartLanguage(const std::optional<std::string>& deviceLanguage);

    Language _current;  // read directly by most readers
    engine::Event<Language> OnChangeLanguage;
};

}  // namespace game

#pragma once

#include <optional>
#include <string>

#include "engine/events/Event.h"
#include "game/Localization/Language.h"

namespace engine {
class DebugLog;
class Trace;
}  // namespace engine

namespace game {

/// The current language of the whole game and its change event. Made once per run by the root.
class LocalizationService {
public:
    /// Starts in the device language when the game has it, otherwise in Russian. Changes go to
    /// `trace` (`language "French"`) and refused ones to `log`; either may be null. Not owned;
    /// both must outlive the service.
    explicit LocalizationService(const std::optional<std::string>& deviceLanguage,
                                 engine::Trace* trace = nullptr, engine::DebugLog* log = nullptr)
        : _current(StartLanguage(deviceLanguage)), _trace(trace), _log(log) {}

    /// Sets the language, traces it and then raises OnChangeLanguage, also when it is already
    /// current. A value outside the seven languages (a bad option index) is logged and ignored:
    /// the language stays and nothing is raised.
    void Change(Language language);
    [[nodiscard]] Language Current() const { return _current; }

    /// The start language for a device language ("French"); none reported gives Russian.
    [[nodiscard]] static Language StartLanguage(const std::optional<std::string>& deviceLanguage);

    Language _current;  // read directly by most readers
    engine::Event<Language> OnChangeLanguage;

private:
    engine::Trace* _trace;
    engine::DebugLog* _log;
};

}  // namespace game

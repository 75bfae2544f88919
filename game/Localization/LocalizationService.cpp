#include "game/Localization/LocalizationService.h"

#include <array>
#include <utility>

namespace game {

Language LocalizationService::StartLanguage(const std::optional<std::string>& deviceLanguage) {
    static constexpr std::array<std::pair<std::string_view, Language>, 6> Supported = {{
        {"English", Language::English},
        {"French", Language::French},
        {"German", Language::German},
        {"Portuguese", Language::Portuguese},
        {"Spanish", Language::Spanish},
        {"Turkish", Language::Turkish},
    }};
    if (deviceLanguage) {
        for (const auto& [name, language] : Supported) {
            if (*deviceLanguage == name) {
                return language;
            }
        }
    }
    return Language::Russian;
}

}  // namespace game

#pragma once

#include <optional>
#include <string>

#include "engine/core/WorldModule.h"

namespace engine {

/// What the device reports about itself. The host (the runner, a test) sets it before the first
/// frame; the game only reads it.
class Device final : public WorldModule {
public:
    /// The system language's English name ("French"), or none when the device reports none.
    [[nodiscard]] const std::optional<std::string>& SystemLanguage() const { return _systemLanguage; }
    void SetSystemLanguage(std::optional<std::string> language) { _systemLanguage = std::move(language); }

    /// True on a phone or tablet (touch screen, no mouse).
    [[nodiscard]] bool IsMobilePlatform() const { return _mobile; }
    void SetMobilePlatform(bool mobile) { _mobile = mobile; }

    /// The app's folder of read-only data files (videos and the like), as the host gives it;
    /// empty when the host gives none.
    [[nodiscard]] const std::string& ReadOnlyDataFolder() const { return _readOnlyDataFolder; }
    void SetReadOnlyDataFolder(std::string folder) { _readOnlyDataFolder = std::move(folder); }

private:
    std::optional<std::string> _systemLanguage;
    bool _mobile = false;
    std::string _readOnlyDataFolder;
};

}  // namespace engine

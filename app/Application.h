#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
class ContentManager;
class Device;
class InputSystem;
}  // namespace engine

namespace app {

/// How the host sets up a run: where content lives, what the device reports, the seed.
struct ApplicationSettings {
    std::filesystem::path contentDir;
    std::optional<std::string> systemLanguage;
    bool mobile = false;
    std::uint64_t seed = 1;
};

/// The application root: the type registry, the content library and the world with its modules.
/// The only long-lived state of a run; tests make one per case.
class Application {
public:
    /// Content files to read as the given texts instead of what the folder holds, by content path.
    using ContentTexts = std::map<std::string, std::string, std::less<>>;

    /// `contentTexts`: edits not yet written, so that they are checked before they are.
    explicit Application(const ApplicationSettings& settings, const ContentTexts& contentTexts = {});
    ~Application();

    /// Loads the first scene named by the content's project file. False (with the errors in the
    /// trace) when the project or the scene is broken.
    bool LoadFirstScene();
    /// Runs one frame of `seconds` of real time.
    void Step(float seconds) { _world->Step(seconds); }

    [[nodiscard]] engine::World& World() { return *_world; }
    [[nodiscard]] engine::ContentManager& Content() { return *_content; }
    [[nodiscard]] engine::ContentLibrary& Library() { return _library; }
    [[nodiscard]] const engine::TypeRegistry& Types() const { return _types; }
    [[nodiscard]] engine::InputSystem& Input() { return *_input; }

    /// What was wrong with the control-map files (engine::ControlMapFolder) when they were
    /// registered with the input system at start, each also logged; empty when all are sound.
    /// A broken file is not registered, so whatever names it gets no input.
    [[nodiscard]] const std::vector<engine::ContentError>& ControlMapErrors() const {
        return _controlMapErrors;
    }

private:
    void RegisterControlMaps();

    engine::TypeRegistry _types;
    engine::ContentLibrary _library;
    std::unique_ptr<engine::World> _world;
    engine::ContentManager* _content = nullptr;
    engine::InputSystem* _input = nullptr;
    std::vector<engine::ContentError> _controlMapErrors;
};

}  // namespace app

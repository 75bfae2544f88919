/*
 * Builds one run: it registers the types, creates the world, adds the modules in a fixed order,
 * hands them the project's settings and registers the control maps with the input system. All of
 * that happens in the constructor; a scene is loaded only by a later call of LoadFirstScene. The
 * application keeps plain pointers to the two modules it needs again, input and content. A project
 * or control map that cannot be read is passed over, and construction goes on.
 */
#include "app/Application.h"

#include <filesystem>

#include "engine/ads/AdService.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/content/ContentManager.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/ProjectSettings.h"
#include "engine/device/Cursor.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceTypes.h"
#include "engine/device/LinkOpener.h"
#include "engine/device/QualitySettings.h"
#include "engine/device/Screen.h"
#include "engine/device/Sky.h"
#include "engine/input/ControlMapContent.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputTypes.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiInputModule.h"
#include "engine/ui/UiTypes.h"
#include "engine/video/VideoTypes.h"
#include "game/GameTypes.h"

namespace app {
namespace {
// Returns the registry it was given, so that the initializer list can fill `_types` and pass it to
// the world in one expression.
engine::TypeRegistry& RegisterAll(engine::TypeRegistry& types) {
    engine::RegisterEngineTypes(types);
    engine::RegisterAudioTypes(types);
    engine::RegisterUiTypes(types);
    engine::RegisterPhysicsTypes(types);
    engine::RegisterNavigationTypes(types);
    engine::RegisterInputTypes(types);
    engine::RegisterCameraTypes(types);
    engine::RegisterAnimationTypes(types);
    engine::RegisterDeviceTypes(types);
    engine::RegisterVideoTypes(types);
    game::RegisterGameTypes(types);
    return types;
}
}  // namespace

// Members are initialized in the order the header declares them, so `_types` and `_library` exist
// before `_world`. Declaring `_world` first would hand it a registry that is not yet constructed.
Application::Application(const ApplicationSettings& settings, const ContentTexts& contentTexts)
    : _library(settings.contentDir),
      _world(std::make_unique<engine::World>(RegisterAll(_types), settings.seed)) {
    for (const auto& [path, text] : contentTexts) {
        _library.UseText(path, text);  // nothing is read yet, so every text is taken
    }
    engine::Device& device = _world->AddModule<engine::Device>();
    device.SetSystemLanguage(settings.systemLanguage);
    device.SetMobilePlatform(settings.mobile);
    device.SetReadOnlyDataFolder((std::filesystem::path(settings.contentDir) / "files").string());
    _world->AddModule<engine::Screen>(_world->Log());
    _world->AddModule<engine::Cursor>(_world->GetTrace());
    _world->AddModule<engine::Sky>(_world->GetTrace());
    _world->AddModule<engine::QualitySettings>(_world->GetTrace(), _world->Log());
    _world->AddModule<engine::LinkOpener>(_world->GetTrace(), _world->Log());
    // RegisterControlMaps goes through this pointer, so it has to be set before that call at the
    // end.
    _input = &_world->AddModule<engine::InputSystem>(_world->Time(), _world->Log());
    _world->AddModule<engine::UiInputModule>(*_world);  // after the input system: reads this frame's touches
    // Before the physics world, so that trigger contacts see the agents' moves of the same frame.
    engine::NavigationSystem& navigation = _world->AddModule<engine::NavigationSystem>(*_world);
    engine::PhysicsWorld& physics = _world->AddModule<engine::PhysicsWorld>(*_world);
    engine::AudioSystem& audio = _world->AddModule<engine::AudioSystem>(*_world);
    audio.ExposeParameter("Music");
    audio.ExposeParameter("Sounds");
    _world->AddModule<engine::AdService>(*_world);
    _content = &_world->AddModule<engine::ContentManager>(*_world, _library);
    std::vector<engine::ContentError> projectErrors;  // logged when the first scene is asked for
    // Without a project the block is skipped, and navigation and physics keep the settings they
    // were created with.
    if (const auto project = engine::ProjectSettings::Load(_library, _types, projectErrors)) {
        navigation.SetSettings(project->navigation);
        // Only the listed pairs are switched off; the others stay as the physics world has them.
        for (const engine::LayerPair& pair : project->physics.ignoredLayerPairs) {
            physics.SetLayerCollision(pair.layerA, pair.layerB, false);
        }
    }
    RegisterControlMaps();
}

void Application::RegisterControlMaps() {
    for (const std::string& path : _library.ListFiles()) {
        if (!path.starts_with(engine::ControlMapFolder)) {
            continue;
        }
        // A null document skips this one file; the files after it are still registered.
        const auto lookup = _library.FindDocument(path, engine::ControlMapContentKind, _controlMapErrors);
        if (lookup.document != nullptr) {
            // From the file's text: the held map keeps the file's key order.
            engine::RegisterControlMapFile(*_input, path, lookup.text, _controlMapErrors);
        }
    }
    // Runs after the loop, so it covers errors from the lookup as well as from the registration.
    for (const engine::ContentError& error : _controlMapErrors) {
        _world->Log().Error(error.Format());
    }
}

// Members are destroyed in reverse order of declaration, so the world goes before the library and
// the types it was built with.
Application::~Application() = default;

bool Application::LoadFirstScene() {
    const std::optional<std::string> firstScene = _content->FirstScenePath();
    if (!firstScene) {
        return false;
    }
    return _content->LoadScene(*firstScene);
}

}  // namespace app

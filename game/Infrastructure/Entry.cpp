/*
 * Brings up the application root and gets the game to its menu. Start claims the static Instance,
 * marks the object as kept across scene loads, builds the services and asks the scene loader for
 * the menu. A later root finds Instance taken and destroys its own object. The service getters
 * dereference pointers that InitServices fills, so they are usable only after that step.
 */
#include "game/Infrastructure/Entry.h"

#include "engine/ads/AdService.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "game/Ads/AdController.h"

namespace game {

engine::Ref<Entry> Entry::Instance;

void Entry::Reflect(engine::TypeBuilder<Entry>& type) {
    type.Field("_sceneloader", &Entry::_sceneloader)
        .Field("_adController", &Entry::_adController)
        .Field("_isMobile", &Entry::_isMobile)
        .Method("SetLevel", &Entry::SetLevel)
        .Method("SetComplexity", &Entry::SetComplexity);
}

void Entry::SetLevel(game::Level level) {
    Level = level;
    GetWorld().GetTrace().Emit("level", "chosen \"" + std::string(engine::EnumName(level)) + "\"");
}

void Entry::SetComplexity(game::Complexity complexity) {
    Complexity = complexity;
    GetWorld().GetTrace().Emit("difficulty", "chosen \"" + std::string(engine::EnumName(complexity)) + "\"");
}

void Entry::Start() {
    if (Instance) {
        GetWorld().Destroy(GetGameObject());
        return;
    }
    Instance = engine::Ref<Entry>(this);
    GetWorld().DontDestroyOnLoad(GetGameObject());
    // Must come before LoadMenuScene: on an opaque curtain the load request is made before that
    // call returns.
    InitServices();
    if (!_sceneloader) {
        GetWorld().Log().Error(Describe() + ": the first scene sets no scene loader; the menu cannot load");
        return;
    }
    _sceneloader->LoadMenuScene();
}

void Entry::InitServices() {
    engine::World& world = GetWorld();
    const engine::Device* device = world.FindModule<engine::Device>();
    // The flag is only ever raised here, so a phone build set in content stays one on a desktop
    // device.
    if (device != nullptr && device->IsMobilePlatform()) {
        _isMobile = true;  // the runner plays the phone build
    }
    Level = game::Level::Home;
    Complexity = game::Complexity::Normal;
    // Settings picks its starting sensitivity once, from the flag as it is now: 200 if mobile,
    // otherwise 1.
    _settings = std::make_unique<Settings>(_isMobile);
    _cursor = std::make_unique<CursorLock>();
    _localizationService = std::make_unique<LocalizationService>(
        device ? device->SystemLanguage() : std::optional<std::string>{}, &world.GetTrace(), &world.Log());
    if (auto* ads = world.FindModule<engine::AdService>()) {
        ads->Settings().SetPauseOnBackground(false);
    }
}

}  // namespace game

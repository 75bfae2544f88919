#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/Infrastructure/Complexity.h"
#include "game/Infrastructure/CursorLock.h"
#include "game/Infrastructure/Level.h"
#include "game/Infrastructure/SceneLoader.h"
#include "game/Infrastructure/Settings.h"
#include "game/Localization/LocalizationService.h"

namespace game {

class AdController;

/// The application root: the one component that lives for the whole run, keeps the run-time
/// services and hands them out through `Instance`. A second root removes its own object.
class Entry : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Entry>& type);

    /// The live root; absent before the first root starts (and once its world is gone).
    static engine::Ref<Entry> Instance;

    [[nodiscard]] SceneLoader& GetSceneLoader() const { return *_sceneloader; }
    /// The scene loader, or an absent handle when the root sets none; valid while the root lives.
    [[nodiscard]] const engine::Ref<SceneLoader>& SceneLoaderHandle() const { return _sceneloader; }
    [[nodiscard]] AdController& GetAdController() const { return *_adController; }
    /// The ad controller, or an absent handle when the root sets none; valid while the root lives.
    [[nodiscard]] const engine::Ref<AdController>& AdControllerHandle() const { return _adController; }
    /// The phone build: set in content, or reported by the device the runner pretends to be.
    [[nodiscard]] bool IsMobile() const { return _isMobile; }
    [[nodiscard]] LocalizationService& GetLocalizationService() const { return *_localizationService; }
    [[nodiscard]] Settings& GetSettings() const { return *_settings; }
    [[nodiscard]] CursorLock& Cursor() const { return *_cursor; }

    game::Level Level = game::Level::Home;
    game::Complexity Complexity = game::Complexity::Normal;
    bool IsInit = false;

    /// The level and the difficulty by name, for level data and scripts ("Christmas", "Easy"); the
    /// next act load plays them. Traced: `level chosen "Christmas"`, `difficulty chosen "Easy"`.
    void SetLevel(game::Level level);
    void SetComplexity(game::Complexity complexity);

protected:
    void Start() override;

private:
    void InitServices();

    engine::Ref<SceneLoader> _sceneloader;
    engine::Ref<AdController> _adController;
    bool _isMobile = false;
    std::unique_ptr<LocalizationService> _localizationService;
    std::unique_ptr<Settings> _settings;
    std::unique_ptr<CursorLock> _cursor;
};

}  // namespace game

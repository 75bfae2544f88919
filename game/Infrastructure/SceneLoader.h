#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/content/SceneRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/WiredEvent.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/Infrastructure/Curtain.h"

namespace game {

/// The single place that changes scenes: every change fades the curtain in, then loads the scene
/// in place of the current one. The new scene lifts the curtain itself when it is ready. At most
/// one load is in flight: a load asked while another is still on its way replaces it, and the
/// replaced one builds nothing and never completes.
class SceneLoader : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SceneLoader>& type);

    void LoadMenuScene();
    void LoadFirstAct();
    void LoadSecondAct();
    void LoadThirdAct();
    void LoadFourthAct();
    void LoadCutscene();
    /// Fades in, loads the empty scene, then the act chosen last, under the same curtain.
    void Restart();
    /// Fades in, runs `onShown` (may be empty), then fades out.
    void ShowCurtain(std::function<void()> onShown);
    void HideCurtain();
    /// True while the curtain fades in or out (a scene change, a catch, a teleport).
    [[nodiscard]] bool IsCurtainRunning() const;

    /// Raised once per run, when the first menu load completes.
    engine::WiredEvent<> OnLoaded;

private:
    /// Time runs again in a newly loaded scene, whatever the scene before left it at.
    void UnfreezeTime();
    void LoadAct(const engine::SceneRef& act);
    void OnMenu();
    void OnAct();
    void OnCutscene();
    void OnEmpty();
    void Load();
    void Complete();
    void StartLoad(const engine::SceneRef& scene, std::function<void()> onLoaded);

    engine::Ref<Curtain> _curtain;
    engine::SceneRef _menuScene;
    engine::SceneRef _act1;
    engine::SceneRef _act2;
    engine::SceneRef _act3;
    engine::SceneRef _act4;
    engine::SceneRef _cutscene;
    engine::SceneRef _empty;
    bool _isLoading = true;
    engine::SceneRef _current;
    std::uint64_t _loadInFlight = 0;  // the content manager's id of the load on its way, 0 if none
};

}  // namespace game

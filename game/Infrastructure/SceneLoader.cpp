/*
 * Runs each scene change as a chain of callbacks: a public Load method starts the curtain's
 * fade-in, the callback at its end picks the scene, and StartLoad hands that to the content
 * manager. Restart goes through the chain twice, first for the empty scene and then for the act
 * held in _current. _loadInFlight ties the requests together, so that a newer load can cancel the
 * one before it.
 */
#include "game/Infrastructure/SceneLoader.h"

#include "engine/content/ContentManager.h"
#include "engine/core/World.h"

namespace game {

void SceneLoader::Reflect(engine::TypeBuilder<SceneLoader>& type) {
    type.Field("_curtain", &SceneLoader::_curtain)
        .Field("_menuScene", &SceneLoader::_menuScene)
        .Field("_act1", &SceneLoader::_act1)
        .Field("_act2", &SceneLoader::_act2)
        .Field("_act3", &SceneLoader::_act3)
        .Field("_act4", &SceneLoader::_act4)
        .Field("_cutscene", &SceneLoader::_cutscene)
        .Field("_empty", &SceneLoader::_empty)
        .Field("OnLoaded", &SceneLoader::OnLoaded)
        .Method("LoadMenuScene", &SceneLoader::LoadMenuScene)
        .Method("LoadFirstAct", &SceneLoader::LoadFirstAct)
        .Method("LoadSecondAct", &SceneLoader::LoadSecondAct)
        .Method("LoadThirdAct", &SceneLoader::LoadThirdAct)
        .Method("LoadFourthAct", &SceneLoader::LoadFourthAct)
        .Method("LoadCutscene", &SceneLoader::LoadCutscene)
        .Method("Restart", &SceneLoader::Restart)
        .Method("HideCurtain", &SceneLoader::HideCurtain);
}

void SceneLoader::LoadMenuScene() {
    _curtain->ShowCurtain([this] { OnMenu(); });
}

void SceneLoader::LoadFirstAct() {
    LoadAct(_act1);
}
void SceneLoader::LoadSecondAct() {
    LoadAct(_act2);
}
void SceneLoader::LoadThirdAct() {
    LoadAct(_act3);
}
void SceneLoader::LoadFourthAct() {
    LoadAct(_act4);
}

void SceneLoader::LoadAct(const engine::SceneRef& act) {
    // Remembered for Restart, and read by OnAct only once the fade-in ends. If a second act is
    // asked for during the fade, the first callback never runs and the second act is the one
    // loaded.
    _current = act;
    _curtain->ShowCurtain([this] { OnAct(); });
}

void SceneLoader::LoadCutscene() {
    _curtain->ShowCurtain([this] { OnCutscene(); });
}

void SceneLoader::Restart() {
    // With _act2 in _current, this loads _empty, and Complete then calls LoadSecondAct.
    _curtain->ShowCurtain([this] { OnEmpty(); });
}

void SceneLoader::ShowCurtain(std::function<void()> onShown) {
    // onShown runs while the panel is opaque, so whatever it changes in the scene is hidden. The
    // fade-out follows even if onShown is empty.
    _curtain->ShowCurtain([this, onShown = std::move(onShown)] {
        if (onShown) {
            onShown();
        }
        HideCurtain();
    });
}

void SceneLoader::HideCurtain() {
    _curtain->HideCurtain();
}

bool SceneLoader::IsCurtainRunning() const {
    // An unset curtain counts as not running instead of being dereferenced.
    return _curtain && _curtain->IsFading();
}

void SceneLoader::OnMenu() {
    StartLoad(_menuScene, [this] { Load(); });
}

void SceneLoader::OnAct() {
    StartLoad(_current, nullptr);
}

void SceneLoader::OnCutscene() {
    StartLoad(_cutscene, nullptr);
}

void SceneLoader::OnEmpty() {
    StartLoad(_empty, [this] { Complete(); });
}

void SceneLoader::StartLoad(const engine::SceneRef& scene, std::function<void()> onLoaded) {
    auto* content = GetWorld().FindModule<engine::ContentManager>();
    // Checked before the cancel below, so a request without a scene leaves a load already on its
    // way alone.
    if (content == nullptr || scene.Path().empty()) {
        GetWorld().Log().Error(Describe() + ": no scene to load (is the scene reference set?)");
        return;
    }
    // Two requests close together (a skip and a close, a second level button) would otherwise
    // build the scene twice and run both completions.
    if (_loadInFlight != 0) {
        content->CancelSceneLoad(_loadInFlight);
    }
    // The loader lives on the kept root, but guard the callback anyway: a completion must never
    // reach a destroyed loader.
    engine::Ref<SceneLoader> self(this);
    const std::uint64_t id =
        content->LoadSceneAsync(scene.Path(), [self, onLoaded = std::move(onLoaded)](bool succeeded) {
            if (!self) {
                return;
            }
            // Cleared before onLoaded runs, because that may start the next load: in a restart,
            // Complete can reach StartLoad again before it returns. Clearing afterwards would wipe
            // the new load's id, and a later request could not cancel it.
            self->_loadInFlight = 0;
            if (succeeded) {
                self->UnfreezeTime();
            }
            // A failed load skips the completion, so a failed menu load does not use up the single
            // OnLoaded.
            if (succeeded && onLoaded) {
                onLoaded();
            }
        });
    _loadInFlight = id;
}

void SceneLoader::UnfreezeTime() {
    // A scene left while paused (the pause screen's menu button, a level ending under it) would
    // otherwise hand its time scale of 0 to the next scene.
    engine::GameTime& time = GetWorld().Time();
    // The trace line appears only when the scale really changes: 0 becomes 1 and is traced, while
    // 1 stays silent.
    if (time.TimeScale() != 1.f) {
        time.SetTimeScale(1.f);
        GetWorld().GetTrace().Emit("time", "scale 1");
    }
}

void SceneLoader::Load() {
    // _isLoading starts true and is cleared by the first completed menu load, so later returns to
    // the menu raise nothing.
    if (_isLoading) {
        _isLoading = false;
        OnLoaded.Invoke();
    }
}

void SceneLoader::Complete() {
    // Going through the public act methods stores the same reference in _current again, so a
    // further Restart repeats the same act. If the curtain is still opaque, the act's load starts
    // at once without a second fade.
    if (_current == _act1) {
        LoadFirstAct();
    } else if (_current == _act2) {
        LoadSecondAct();
    } else if (_current == _act3) {
        LoadThirdAct();
    } else {
        LoadFourthAct();
    }
}

}  // namespace game

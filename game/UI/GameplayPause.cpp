#include "game/UI/GameplayPause.h"

#include <string>

#include "engine/content/FieldCheck.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "game/Ads/AdController.h"
#include "game/Infrastructure/Entry.h"

namespace game {

void GameplayPause::Reflect(engine::TypeBuilder<GameplayPause>& type) {
    type.Base<SettingsView>().Field("_menu", &GameplayPause::_menu);
}

void GameplayPause::CheckFields(engine::FieldCheck& check) const {
    SettingsView::CheckFields(check);
    if (!check.IsSet(_menu)) {
        check.Error("_menu", "not set; the level could not be left for the menu from the pause screen");
    }
}

void GameplayPause::Awake() {
    _input = GetWorld().FindModule<engine::InputSystem>();
}

void GameplayPause::Update() {
    // A plain key query, not the control map: Escape pauses on every platform. Updates run at
    // time scale 0 too, so the key still works while paused.
    if (_input != nullptr && _input->GetKeyDown(engine::Key::Escape)) {
        Pause();
    }
}

void GameplayPause::Pause() {
    SettingsView::Pause();
    SetTimeScale(0.f);
    CallCursor(true);
}

void GameplayPause::Resume() {
    SettingsView::Resume();
    SetTimeScale(1.f);
    CallCursor(false);
}

void GameplayPause::SetMethods() {
    SettingsView::SetMethods();
    if (!_menu) {
        ReportMissing("_menu", "the pause screen cannot leave for the menu");
        return;
    }
    Listen(*this, _menu->OnClick(), &GameplayPause::LeaveMenu);
}

void GameplayPause::LeaveMenu() {
    // Time runs again first, so the level goes on behind the curtain until the menu replaces it.
    Resume();
    const engine::Ref<Entry>& entry = RootEntry();
    if (!entry) {
        return;
    }
    entry->GetSceneLoader().LoadMenuScene();
    if (entry->AdControllerHandle()) {
        entry->GetAdController().ShowInterstitial();
    } else {
        GetWorld().Log().Error(Describe() + ": the root has no ad controller; no interstitial is asked for");
    }
}

void GameplayPause::SetTimeScale(float scale) {
    engine::GameTime& time = GetWorld().Time();
    if (time.TimeScale() == scale) {
        return;
    }
    time.SetTimeScale(scale);
    GetWorld().GetTrace().Emit("time", scale == 0.f ? "scale 0" : "scale 1");
}

void GameplayPause::CallCursor(bool paused) {
    const engine::Ref<Entry>& entry = RootEntry();
    if (!entry) {
        return;
    }
    if (paused) {
        entry->Cursor().Unlock();
    } else {
        entry->Cursor().Lock();
    }
}

}  // namespace game

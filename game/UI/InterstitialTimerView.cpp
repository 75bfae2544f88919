/*
 * Shows a countdown when the player raises OnInterstitial and asks for an interstitial ad at its
 * end. Start subscribes ShowTimer to the player's event, and ShowTimer starts the Countdown
 * coroutine, which drives the panel and the text and finally calls the root's ad controller.
 */
#include "game/UI/InterstitialTimerView.h"

#include <string>

#include "engine/content/FieldCheck.h"
#include "engine/core/World.h"
#include "engine/reflect/FieldRange.h"
#include "engine/ui/TextLabel.h"
#include "game/Ads/AdController.h"
#include "game/Infrastructure/Entry.h"
#include "game/Player/Player.h"

namespace game {

void InterstitialTimerView::Reflect(engine::TypeBuilder<InterstitialTimerView>& type) {
    // A length below 0 asks at once, as 0 does; it is most likely a typo.
    type.Field("_time", &InterstitialTimerView::_time, engine::FieldRange::AtLeast(0).AsWarning())
        .Field("_player", &InterstitialTimerView::_player)
        .Field("_timerText", &InterstitialTimerView::_timerText)
        .Field("_timerPanel", &InterstitialTimerView::_timerPanel);
}

void InterstitialTimerView::CheckFields(engine::FieldCheck& check) const {
    if (!check.IsSet(_player)) {
        check.Error("_player", "not set; no countdown would ever start");
    }
    if (!check.IsSet(_timerText)) {
        check.Error("_timerText", "not set; the countdown's seconds would be shown nowhere");
    }
    if (!check.IsSet(_timerPanel)) {
        check.Error("_timerPanel", "not set; the countdown would have no panel to show");
    }
}

void InterstitialTimerView::Start() {
    if (!_player) {
        GetWorld().Log().Error(Describe() + ": _player is not set; no countdown will start");
        return;
    }
    _player->OnInterstitial.AddListener(this, &InterstitialTimerView::ShowTimer);
    // Set once the listener has really been added, so OnDestroy skips the removal when Start found
    // no player.
    _listening = true;
}

void InterstitialTimerView::OnDestroy() {
    // The boy usually goes with the view; when he outlives it, he must not call into it.
    if (_listening && _player) {
        _player->OnInterstitial.RemoveListener(this, &InterstitialTimerView::ShowTimer);
    }
}

void InterstitialTimerView::ShowTimer() {
    StartCoroutine(Countdown());
}

// Runs across many frames, so the panel, the label and the root are tested where they are used and
// not once at the start.
engine::Routine InterstitialTimerView::Countdown() {
    engine::World& world = GetWorld();
    const std::string name = "\"" + GetGameObject().Name() + "\" countdown ";
    if (_timerPanel) {
        _timerPanel->SetActive(true);
    }
    // With _time at 3 it shows 3, 2 and 1, waiting one second after each, and ends after the third
    // wait. At 0 or below the loop is skipped and the ad is requested at once.
    for (int left = _time; left > 0; --left) {
        world.GetTrace().Emit("timer", name + std::to_string(left));
        if (_timerText) {
            _timerText->SetText(std::to_string(left));
        }
        co_await engine::WaitForSeconds{1.f};
    }
    // Hidden before the ad controller is tested, so the panel does not stay up when there is no ad
    // to ask for.
    if (_timerPanel) {
        _timerPanel->SetActive(false);
    }
    world.GetTrace().Emit("timer", name + "end");
    if (!Entry::Instance || !Entry::Instance->AdControllerHandle()) {
        world.Log().Error(Describe() + ": no ad controller on the application root; no interstitial");
        co_return;
    }
    Entry::Instance->GetAdController().ShowInterstitial();
}

}  // namespace game

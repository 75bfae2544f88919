#include "game/Infrastructure/Curtain.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

void Curtain::Reflect(engine::TypeBuilder<Curtain>& type) {
    type.Field("_fadePanel", &Curtain::_fadePanel);
}

void Curtain::ShowCurtain(std::function<void()> onShown) {
    StartFade(FadeIn(std::move(onShown)));
}

void Curtain::HideCurtain() {
    StartFade(FadeOut());
}

void Curtain::StartFade(engine::Routine fade) {
    StopCoroutine(_fade);
    // The handle is recorded only after the first step ran; a fade-in whose callback starts the
    // fade-out must leave that fade-out as the recorded one.
    engine::RoutineHandle started = StartCoroutine(std::move(fade));
    if (started.IsRunning() || !_fade.IsRunning()) {
        _fade = started;
    }
}

engine::Routine Curtain::FadeIn(std::function<void()> onShown) {
    engine::Trace& trace = GetWorld().GetTrace();
    _fadePanel->GetGameObject().SetActive(true);
    if (_fadePanel->Alpha() < 1.f) {
        trace.Emit("curtain", "fade-in begin");  // an opaque panel has nothing to fade
    }
    while (_fadePanel->Alpha() < 1.f) {
        co_await engine::WaitForSecondsRealtime{_step};
        _fadePanel->SetAlpha(_fadePanel->Alpha() + _step);
    }
    trace.Emit("curtain", "fade-in end");
    if (onShown) {
        onShown();
    }
}

engine::Routine Curtain::FadeOut() {
    engine::Trace& trace = GetWorld().GetTrace();
    if (_fadePanel->Alpha() > 0.f) {
        trace.Emit("curtain", "fade-out begin");
    }
    while (_fadePanel->Alpha() > 0.f) {
        co_await engine::WaitForSecondsRealtime{_step};
        _fadePanel->SetAlpha(_fadePanel->Alpha() - _step);
    }
    _fadePanel->GetGameObject().SetActive(false);
    trace.Emit("curtain", "fade-out end");
}

}  // namespace game

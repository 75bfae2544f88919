#include "game/Infrastructure/Curtain.h"

#include <algorithm>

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

float Curtain::ClampedAlpha() const {
    // The panel stores whatever it is given; a fade reads it as the nearer end.
    return std::clamp(_fadePanel->Alpha(), 0.f, 1.f);
}

engine::Routine Curtain::FadeIn(std::function<void()> onShown) {
    engine::Trace& trace = GetWorld().GetTrace();
    _fadePanel->GetGameObject().SetActive(true);
    if (ClampedAlpha() < 1.f) {
        trace.Emit("curtain", "fade-in begin");  // an opaque panel has nothing to fade
    }
    while (ClampedAlpha() < 1.f) {
        co_await engine::WaitForSecondsRealtime{_step};
        // Stops at 1 exactly, so the fade-out that follows starts from opaque, not beyond.
        _fadePanel->SetAlpha(std::min(ClampedAlpha() + _step, 1.f));
    }
    trace.Emit("curtain", "fade-in end");
    if (onShown) {
        onShown();
    }
}

engine::Routine Curtain::FadeOut() {
    engine::Trace& trace = GetWorld().GetTrace();
    if (ClampedAlpha() > 0.f) {
        trace.Emit("curtain", "fade-out begin");
    }
    while (ClampedAlpha() > 0.f) {
        co_await engine::WaitForSecondsRealtime{_step};
        _fadePanel->SetAlpha(std::max(ClampedAlpha() - _step, 0.f));
    }
    _fadePanel->GetGameObject().SetActive(false);
    trace.Emit("curtain", "fade-out end");
}

}  // namespace game

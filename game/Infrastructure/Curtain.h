#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/PanelAlpha.h"

namespace game {

/// The full-screen fade that covers every scene change. Fades step in real time, so they run at
/// the same speed while the game is paused. At most one fade runs: a new one stops the old, and a
/// stopped fade-in never runs its callback. A fade reads the panel's alpha within 0..1 (a value
/// beyond counts as the nearer end) and leaves it within 0..1.
class Curtain : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Curtain>& type);

    /// Fades in, then runs `onShown` (may be empty). On an opaque panel the callback runs before
    /// this returns.
    void ShowCurtain(std::function<void()> onShown);
    /// Fades out; the panel's object goes off when it is clear.
    void HideCurtain();
    /// True while a fade, in or out, runs.
    [[nodiscard]] bool IsFading() const { return _fade.IsRunning(); }

private:
    engine::Routine FadeIn(std::function<void()> onShown);
    engine::Routine FadeOut();
    void StartFade(engine::Routine fade);
    /// The panel's alpha, clamped to 0..1.
    [[nodiscard]] float ClampedAlpha() const;

    engine::Ref<engine::PanelAlpha> _fadePanel;
    const float _step = 0.025f;  // alpha per step and seconds between steps
    engine::RoutineHandle _fade;
};

}  // namespace game

/*
 * Freezes the game by pausing the audio listener and setting the time scale to 0, and undoes both
 * on Resume.
 */
#include "game/Infrastructure/PauseFocus.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace game {

void PauseFocus::Reflect(engine::TypeBuilder<PauseFocus>& type) {
    type.Method("Construct", &PauseFocus::Construct)
        .Method("Pause", &PauseFocus::Pause)
        .Method("Resume", &PauseFocus::Resume);
}

void PauseFocus::Pause() {
    engine::World& world = GetWorld();
    if (auto* audio = world.FindModule<engine::AudioSystem>()) {
        audio->SetListenerPaused(true);
    }
    // Read before the scale is overwritten: a game running at 0.5 then resumes at 0.5.
    _timeScale = world.Time().TimeScale();
    world.Time().SetTimeScale(0.f);
}

void PauseFocus::Resume() {
    engine::World& world = GetWorld();
    if (auto* audio = world.FindModule<engine::AudioSystem>()) {
        audio->SetListenerPaused(false);
    }
    world.Time().SetTimeScale(_timeScale);
}

}  // namespace game

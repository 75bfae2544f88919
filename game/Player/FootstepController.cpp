/*
 * Two separate triggers lead to the same random one-shot: an accumulator fed with speed, and a
 * gate that a coroutine reopens after a delay. They share _stepInterval but keep their own state,
 * so neither holds the other back.
 */
#include "game/Player/FootstepController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

void FootstepController::Reflect(engine::TypeBuilder<FootstepController>& type) {
    type.Field("_stepInterval", &FootstepController::_stepInterval)
        .Field("_audioSource", &FootstepController::_audioSource)
        .Field("_clips", &FootstepController::_clips)
        .Method("ProgressStepCycle", &FootstepController::ProgressStepCycle)
        .Method("PlayFootStepAudio", &FootstepController::PlayFootStepAudio)
        .Method("PlayBotStep", &FootstepController::PlayBotStep);
}

void FootstepController::ProgressStepCycle(float speed) {
    // With an interval of 2, a speed of 4 and frames of 0.125 s, each call adds 0.5 and the fourth
    // plays a step.
    _stepCycle += GetWorld().Time().DeltaTime() * speed;
    if (_stepCycle >= _stepInterval) {
        _stepCycle = 0.f;
        PlayFootStepAudio();
    }
}

void FootstepController::PlayFootStepAudio() {
    if (_clips.empty() || !_audioSource) {
        if (!_reportedUnplayable) {  // once: a walking boy would repeat it every step
            _reportedUnplayable = true;
            GetWorld().Log().Warning(TypeName() + " on '" + GetGameObject().Name() + "' plays no steps: " +
                                     (_clips.empty() ? "_clips is empty; add at least one clip"
                                                     : "_audioSource is not set; set it") +
                                     " in its template");
        }
        return;
    }
    // The early return above guarantees at least one clip, so the range is not empty.
    const int index = GetWorld().GetRandom().Range(0, static_cast<int>(_clips.size()));
    _audioSource->PlayOneShot(_clips[static_cast<std::size_t>(index)]);
}

void FootstepController::PlayBotStep() {
    if (!_canPlay) {
        return;
    }
    PlayFootStepAudio();
    // The gate closes even when no sound could be played. Only Rearm opens it again, so stopping
    // that coroutine would leave it shut.
    _canPlay = false;
    StartCoroutine(Rearm());
}

engine::Routine FootstepController::Rearm() {
    co_await engine::WaitForSeconds{_stepInterval};
    _canPlay = true;
}

}  // namespace game

#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

/// Footstep sounds: one clip of `_clips`, drawn at random, per step, played as a one-shot.
/// The boy's controller drives a step cycle with his speed (`_stepInterval` is then speed times
/// seconds); a parent's walking animation calls PlayBotStep, which plays at most one step per
/// `_stepInterval` seconds of scaled time and drops the calls in between.
class FootstepController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<FootstepController>& type);

    /// Advances the step cycle by the frame's scaled time times `speed` (m/s); a full cycle plays
    /// a step and restarts from 0, dropping the excess.
    void ProgressStepCycle(float speed);
    /// Plays one random clip. Without clips or a source it plays nothing and warns once.
    void PlayFootStepAudio();
    /// A parent's step, ignored while the previous one is less than `_stepInterval` s ago.
    void PlayBotStep();

private:
    engine::Routine Rearm();

    float _stepInterval = 0.f;
    engine::Ref<engine::AudioSource> _audioSource;
    std::vector<engine::Ref<engine::AudioClip>> _clips;
    float _stepCycle = 0.f;
    bool _canPlay = true;
    bool _reportedUnplayable = false;
};

}  // namespace game

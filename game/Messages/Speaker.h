#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/Messages/SpeakerType.h"

namespace game {

/// A voice registered with a message shower: the speaker type and where its lines play.
class Speaker {
public:
    Speaker(game::SpeakerType speakerType, engine::Ref<engine::AudioSource> audioSource)
        : _speakerType(speakerType), _audioSource(std::move(audioSource)) {}

    [[nodiscard]] game::SpeakerType SpeakerType() const { return _speakerType; }
    [[nodiscard]] const engine::Ref<engine::AudioSource>& AudioSource() const { return _audioSource; }

private:
    game::SpeakerType _speakerType;
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace game

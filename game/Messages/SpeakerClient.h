#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/Messages/SpeakerType.h"

namespace game {

class MessageData;
class MessageShower;

/// Gives one character a voice: registering it with a message shower adds a Speaker of its type
/// and audio source to that shower.
class SpeakerClient : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SpeakerClient>& type);

    /// Adds one more Speaker record to `messageShower` and remembers the shower.
    void Register(MessageShower& messageShower);
    /// Has the registered shower say `messageData`; it plays on that shower's first speaker of the
    /// line's own type. Before Register there is no shower: the line is logged and dropped.
    void SayPhrase(const MessageData& messageData);

    [[nodiscard]] game::SpeakerType SpeakerType() const { return _speakerType; }

private:
    /// SayPhrase for content: a line named by an asset reference.
    void SayPhraseAsset(MessageData* messageData);

    game::SpeakerType _speakerType = game::SpeakerType::Boy;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<MessageShower> _messageShower;
};

}  // namespace game

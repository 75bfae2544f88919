/*
 * Links a character's voice to a message shower. Register must come before SayPhrase: it hands
 * over the voice and stores the shower that later lines go to.
 */
#include "game/Messages/SpeakerClient.h"

#include "engine/core/World.h"
#include "game/Messages/MessageShower.h"

namespace game {

void SpeakerClient::Reflect(engine::TypeBuilder<SpeakerClient>& type) {
    type.Field("_speakerType", &SpeakerClient::_speakerType)
        .Field("_audioSource", &SpeakerClient::_audioSource)
        .Method("SayPhrase", &SpeakerClient::SayPhraseAsset);
}

void SpeakerClient::Register(MessageShower& messageShower) {
    _messageShower = engine::Ref<MessageShower>(messageShower);
    // The Speaker is built from the fields as they are now, so changing them later does not alter
    // the registered record.
    messageShower.AddSpeaker(Speaker(_speakerType, _audioSource));
}

void SpeakerClient::SayPhrase(const MessageData& messageData) {
    if (!_messageShower) {
        GetWorld().Log().Warning(Describe() + " said " + messageData.Describe() +
                                 " before it was registered with a message shower");
        return;
    }
    // The line's own speaker type picks the voice: a Boy client given a Mom line plays it on the
    // shower's first Mom.
    _messageShower->ShowMessage(messageData);
}

void SpeakerClient::SayPhraseAsset(MessageData* messageData) {
    if (messageData == nullptr) {
        GetWorld().Log().Warning(Describe() + ": SayPhrase was given no line");
        return;
    }
    SayPhrase(*messageData);
}

}  // namespace game

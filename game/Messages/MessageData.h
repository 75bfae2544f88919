#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/content/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/Localization/InteractableLocalization.h"
#include "game/Messages/SpeakerType.h"

namespace game {

/// One spoken line: its subtitle in every language, two voice clips and who says it. `clip` plays
/// in Russian, `englishClip` in every other language; the length of `clip` times the pauses that
/// follow the line, whichever clip played.
class MessageData : public engine::DataAsset {
public:
    static void Reflect(engine::TypeBuilder<MessageData>& type) {
        type.Field("subtitlesLocalization", &MessageData::subtitlesLocalization)
            .Field("clip", &MessageData::clip)
            .Field("englishClip", &MessageData::englishClip)
            .Field("speaker", &MessageData::speaker);
    }

    /// Warns of a line without its subtitles or one of its two clips: it would be silent or unseen.
    void CheckFields(engine::FieldReadContext& context) const override;

    /// The clip that plays in `language`.
    [[nodiscard]] const engine::Ref<engine::AudioClip>& ClipFor(Language language) const {
        return language == Language::Russian ? clip : englishClip;
    }
    /// Length of `clip`, 0 when it is missing.
    [[nodiscard]] float ClipLength() const { return clip ? clip->Length() : 0.f; }

    engine::Ref<InteractableLocalization> subtitlesLocalization;
    engine::Ref<engine::AudioClip> clip;
    engine::Ref<engine::AudioClip> englishClip;
    SpeakerType speaker = SpeakerType::Boy;
};

}  // namespace game

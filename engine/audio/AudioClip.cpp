/*
 * Binds a clip's two content fields, with length bounded to values above 0.
 */
#include "engine/audio/AudioClip.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void AudioClip::Reflect(TypeBuilder<AudioClip>& type) {
    type.Field("length", &AudioClip::_length, FieldRange::Above(0)).Field("file", &AudioClip::_file);
}

}  // namespace engine

/*
 * Binds the names that content uses for clips and sources to their C++ types.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Register<AudioClip>("AudioClip");
    types.Register<AudioSource>("AudioSource");
}

}  // namespace engine

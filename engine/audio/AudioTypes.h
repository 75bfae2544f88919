#pragma once

namespace engine {

class TypeRegistry;

/// Registers the audio module's content types: "AudioClip" (data asset) and "AudioSource".
/// The AudioSystem itself is a world module, added by the application, not by content.
void RegisterAudioTypes(TypeRegistry& types);

}  // namespace engine

/*
 * Makes the video component known to the type registry under its content name.
 */
#include "engine/video/VideoTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void RegisterVideoTypes(TypeRegistry& types) {
    types.Register<VideoPlayer>("VideoPlayer");
}

}  // namespace engine

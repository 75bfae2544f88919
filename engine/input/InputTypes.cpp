/*
 * Makes PlayerInput known to a TypeRegistry under the text name "PlayerInput".
 */
#include "engine/input/InputTypes.h"

#include "engine/input/PlayerInput.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterInputTypes(TypeRegistry& registry) {
    registry.Register<PlayerInput>("PlayerInput");
}

}  // namespace engine

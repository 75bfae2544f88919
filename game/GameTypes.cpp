#include "game/GameTypes.h"

#include "engine/reflect/TypeRegistry.h"

namespace game {

void RegisterGameTypes(engine::TypeRegistry& /*registry*/) {}

}  // namespace game

#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers every component and data asset type of the game, so content can name them.
void RegisterGameTypes(engine::TypeRegistry& registry);

}  // namespace game

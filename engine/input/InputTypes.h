#pragma once

namespace engine {

class TypeRegistry;

/// Registers the input components content can name (PlayerInput).
void RegisterInputTypes(TypeRegistry& registry);

}  // namespace engine

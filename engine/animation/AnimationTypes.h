#pragma once

namespace engine {

class TypeRegistry;

/// Registers the animation module's content types: "AnimationGraph" (data asset) and "Animator".
void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace engine

/*
 * Enters the two animation types in the registry under the names that content uses for them.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Register<AnimationGraph>("AnimationGraph");
    types.Register<Animator>("Animator");
}

}  // namespace engine

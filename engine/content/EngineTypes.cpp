#include "engine/content/EngineTypes.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    // No factory (a GameObject is never a component or an asset): content only calls its methods.
    types.Register<GameObject>("GameObject").Method("SetActive", &GameObject::SetActive);
}

}  // namespace engine

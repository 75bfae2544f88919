/*
 * Makes the agent component known to the type registry under its content name.
 */
#include "engine/navigation/NavigationTypes.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterNavigationTypes(TypeRegistry& types) {
    types.Register<NavMeshAgent>("NavMeshAgent");
}

}  // namespace engine

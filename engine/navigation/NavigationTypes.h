#pragma once

namespace engine {

class TypeRegistry;

/// Registers the navigation components content names: "NavMeshAgent".
void RegisterNavigationTypes(TypeRegistry& types);

}  // namespace engine

#pragma once

namespace engine {

class TypeRegistry;

/// Registers the engine's own types that content names: "GameObject", whose SetActive(bool) an
/// editor-wired event can call with {"target": {"ref": "id"}, "method": "SetActive"}.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace engine

#pragma once

namespace engine {

class TypeRegistry;

/// Registers the physics components under their content names: "Collider" (abstract base, field
/// "center"), "BoxCollider" ("size", "isTrigger"), "SphereCollider" ("radius", "isTrigger"),
/// "CapsuleCollider" ("radius", "height", "isTrigger"), "CharacterController" ("height", "radius",
/// "skinWidth", "slopeLimit", "stepOffset") and "KinematicBody".
void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace engine

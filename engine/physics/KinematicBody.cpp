#include "engine/physics/KinematicBody.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void KinematicBody::OnEnable() {
    if (PhysicsWorld* physics = GetWorld().FindModule<PhysicsWorld>()) {
        physics->RefreshMovingBodies(GetTransform(), nullptr);
    }
}

void KinematicBody::OnDisable() {
    // Still counted as enabled while its destruction runs OnDisable: name it as leaving.
    if (PhysicsWorld* physics = GetWorld().FindModule<PhysicsWorld>()) {
        physics->RefreshMovingBodies(GetTransform(), this);
    }
}

}  // namespace engine

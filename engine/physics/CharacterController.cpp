/*
 * Holds a character's capsule and movement settings and passes each move on to the physics world,
 * which does the sweeping. Move keeps the touched sides and the resulting velocity, and the
 * grounded and velocity queries answer from these until the next completed move.
 */
#include "engine/physics/CharacterController.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

// Unlike the box and capsule colliders, this one does not reflect the trigger flag, since a
// character is never a trigger.
void CharacterController::Reflect(TypeBuilder<CharacterController>& type) {
    type.Base<Collider>();
    type.Field("height", &CharacterController::_height, FieldRange::AtLeast(0));
    type.Field("radius", &CharacterController::_radius, FieldRange::AtLeast(0));
    type.Field("skinWidth", &CharacterController::_skinWidth, FieldRange::AtLeast(0));
    type.Field("slopeLimit", &CharacterController::_slopeLimit);
    type.Field("stepOffset", &CharacterController::_stepOffset, FieldRange::AtLeast(0));
}

CollisionFlags CharacterController::Move(glm::vec3 motion) {
    // A refused move returns None but leaves the stored flags and velocity as the last completed
    // move set them.
    if (!IsInWorld()) {
        GetWorld().Log().Error(TypeName() + " on '" + GetGameObject().Name() +
                               "': Move on a controller that is switched off (or has no PhysicsWorld); "
                               "nothing moved");
        return CollisionFlags::None;
    }
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) {
        GetWorld().Log().Error(TypeName() + " on '" + GetGameObject().Name() +
                               "': Move with a motion that is not finite; nothing moved");
        return CollisionFlags::None;
    }
    glm::vec3 displacement{0.f};
    _flags = Physics()->MoveCharacter(*this, motion, displacement);
    const float deltaTime = GetWorld().Time().DeltaTime();
    // Uses the distance really covered, not the one asked for: a motion of 0.1 m stopped after
    // 0.05 m in a 0.02 s frame gives 2.5 m/s.
    _velocity = deltaTime > 0.f ? displacement / deltaTime : glm::vec3(0.f);
    return _flags;
}

void CharacterController::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

// Skin width, slope limit and step offset are not part of LocalShape, so their setters need no
// ShapeChanged.
void CharacterController::SetSkinWidth(float skinWidth) {
    _skinWidth = skinWidth;
}

void CharacterController::SetSlopeLimit(float degrees) {
    _slopeLimit = degrees;
}

void CharacterController::SetStepOffset(float stepOffset) {
    _stepOffset = stepOffset;
}

ColliderShape CharacterController::LocalShape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.center = Center();
    shape.radius = _radius;
    shape.height = _height;
    // Keeps the capsule along world y when the object tilts, where a plain capsule collider
    // follows the object's own axis.
    shape.upright = true;
    return shape;
}

}  // namespace engine

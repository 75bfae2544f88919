/*
 * Describes a capsule collider to the reflection layer and hands out its unscaled local shape;
 * both setters store first and then announce the change.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>();
    ReflectTriggerFlag(type);
    type.Field("radius", &CapsuleCollider::_radius, FieldRange::AtLeast(0));
    type.Field("height", &CapsuleCollider::_height, FieldRange::AtLeast(0));
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

// Radius and height pass through as set, even when the height is below twice the radius.
ColliderShape CapsuleCollider::LocalShape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.center = Center();
    shape.radius = _radius;
    shape.height = _height;
    return shape;
}

}  // namespace engine

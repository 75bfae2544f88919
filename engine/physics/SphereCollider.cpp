/*
 * Lists the sphere's fields for reflection and builds its local-space shape, whose `kind` says
 * which dimensions count; SetRadius stores the new radius before ShapeChanged, so code reading
 * LocalShape sees it.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>();
    ReflectTriggerFlag(type);
    type.Field("radius", &SphereCollider::_radius, FieldRange::AtLeast(0));
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::LocalShape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.center = Center();
    shape.radius = _radius;
    return shape;
}

}  // namespace engine

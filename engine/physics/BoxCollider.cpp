/*
 * Describes a box collider to the reflection layer and to shape queries, which get its unscaled
 * local size.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>();
    ReflectTriggerFlag(type);
    type.Field("size", &BoxCollider::_size, FieldRange::AtLeast(0));
}

// ShapeChanged must follow the write, so that whatever reads the shape again sees the new size.
void BoxCollider::SetSize(glm::vec3 size) {
    _size = size;
    ShapeChanged();
}

ColliderShape BoxCollider::LocalShape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = Center();
    shape.size = _size;
    return shape;
}

}  // namespace engine

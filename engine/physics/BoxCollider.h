#pragma once

#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

namespace engine {

/// A box centred at `Center`, `Size` metres along the object's local axes (scaled by the object).
class BoxCollider final : public Collider {
public:
    /// Full edge lengths in local space; negative values count as their size.
    [[nodiscard]] glm::vec3 Size() const { return _size; }
    void SetSize(glm::vec3 size);

    [[nodiscard]] ColliderShape LocalShape() const override;

    static void Reflect(TypeBuilder<BoxCollider>& type);

private:
    glm::vec3 _size{1.f};
};

}  // namespace engine

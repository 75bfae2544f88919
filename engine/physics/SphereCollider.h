#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A sphere centred at `Center`; the object's largest scale axis scales its radius.
class SphereCollider final : public Collider {
public:
    /// Metres in local space.
    [[nodiscard]] float Radius() const { return _radius; }
    void SetRadius(float radius);

    [[nodiscard]] ColliderShape LocalShape() const override;

    static void Reflect(TypeBuilder<SphereCollider>& type);

private:
    float _radius = 0.5f;
};

}  // namespace engine

#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule along the object's local y axis, centred at `Center`. `Height` is the full length,
/// caps included; a height below twice the radius gives a sphere. The object's y scale scales the
/// height, the larger of its x and z scales the radius.
class CapsuleCollider final : public Collider {
public:
    /// Metres in local space.
    [[nodiscard]] float Radius() const { return _radius; }
    void SetRadius(float radius);
    [[nodiscard]] float Height() const { return _height; }
    void SetHeight(float height);

    [[nodiscard]] ColliderShape LocalShape() const override;

    static void Reflect(TypeBuilder<CapsuleCollider>& type);

private:
    float _radius = 0.5f;
    float _height = 2.f;
};

}  // namespace engine

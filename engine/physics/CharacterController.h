#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

namespace engine {

/// Where the last Move touched something, as bits.
enum class CollisionFlags : std::uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
[[nodiscard]] constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
[[nodiscard]] constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (static_cast<std::uint8_t>(flags) & static_cast<std::uint8_t>(flag)) != 0;
}

/// A character's capsule, moved by code with collide-and-slide against solid colliders. The
/// capsule stands upright along world y whatever the object's rotation, centred at `Center`
/// (local offset); it keeps `SkinWidth` of clearance from what it touches. It is also a collider
/// (rays and overlaps see it) and a moving body for triggers, and never a trigger itself.
///
/// Move reads the object's current pose, so writing the pose between moves is a teleport; the
/// usual pattern (switch off, write the pose, switch on) works too and never snaps back; triggers
/// hear it leave and then enter wherever it was put, even the volume it was in.
class CharacterController final : public Collider {
public:
    /// Moves by `motion` (world metres): first out of any solid collider it overlaps, then in up
    /// to four sweeps of the capsule grown by the skin, each stopping at the hit and sliding the
    /// rest along the surface; sweeps are continuous, so no speed tunnels through a wall. Steps up
    /// ledges up to `StepOffset` and does not climb slopes steeper than `SlopeLimit`. Writes the
    /// object's position. Triggers do not block; the layer collision matrix decides which layers
    /// do. Returns where it touched. Logs and does nothing while switched off. Cost: a few
    /// broadphase sweeps, allocation-free.
    CollisionFlags Move(glm::vec3 motion);

    /// Displacement of the last Move divided by that frame's scaled delta time (0 when time is
    /// frozen), metres per second.
    [[nodiscard]] glm::vec3 Velocity() const { return _velocity; }
    /// The last Move touched ground below (it moved down onto something).
    [[nodiscard]] bool IsGrounded() const { return HasFlag(_flags, CollisionFlags::Below); }
    [[nodiscard]] CollisionFlags Flags() const { return _flags; }

    // Shape, in local metres (scaled by the object). Changes apply at once.
    [[nodiscard]] float Height() const { return _height; }  // full length, caps included
    void SetHeight(float height);
    [[nodiscard]] float Radius() const { return _radius; }
    void SetRadius(float radius);

    // Movement settings.
    [[nodiscard]] float SkinWidth() const { return _skinWidth; }  // metres kept from surfaces
    void SetSkinWidth(float skinWidth);
    [[nodiscard]] float SlopeLimit() const { return _slopeLimit; }  // degrees, steepest walkable
    void SetSlopeLimit(float degrees);
    [[nodiscard]] float StepOffset() const { return _stepOffset; }  // metres, highest ledge stepped up
    void SetStepOffset(float stepOffset);

    [[nodiscard]] ColliderShape LocalShape() const override;

    static void Reflect(TypeBuilder<CharacterController>& type);

private:
    [[nodiscard]] bool IsCharacter() const override { return true; }

    float _height = 2.f;
    float _radius = 0.5f;
    float _skinWidth = 0.08f;
    float _slopeLimit = 45.f;
    float _stepOffset = 0.3f;
    glm::vec3 _velocity{0.f};
    CollisionFlags _flags = CollisionFlags::None;
};

}  // namespace engine

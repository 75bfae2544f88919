#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/navigation/NavigationArea.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class PhysicsWorld;
template <class T>
class TypeBuilder;
namespace detail {
struct ColliderBody;
}

/// Base of the collision shapes. While its object is active and it is enabled, a collider is in
/// the world's PhysicsWorld: ray and line casts, overlaps and character moves see it, and a
/// trigger reports moving bodies that enter and leave it (see PhysicsWorld for the rules).
///
/// Pose: the object's world pose, with `Center` as a local offset and the object's scale applied
/// to the shape. The physics phase picks up objects that moved; PhysicsWorld::SyncTransforms does
/// so at any other time. Layer: the object's layer, 0..31.
///
/// Switching a collider off (disable, deactivate) takes it out of the world at once; its trigger
/// contacts end with an exit at the next physics phase, also when it is back by then (a new enter
/// follows if it overlaps). Destroying it ends its contacts at once, with an exit to the other side.
class Collider : public Component {
public:
    ~Collider() override;

    [[nodiscard]] bool IsTrigger() const { return _isTrigger; }
    /// Trigger: reports contacts and blocks nothing. Takes effect for queries at once; contacts
    /// follow at the next physics phase.
    void SetIsTrigger(bool isTrigger);

    /// Offset of the shape from the object's origin, in local space (metres before scale).
    [[nodiscard]] glm::vec3 Center() const { return _center; }
    void SetCenter(glm::vec3 center);

    /// The object's layer.
    [[nodiscard]] int Layer() const;

    /// In a physics world right now: active, enabled and the world has a PhysicsWorld module.
    [[nodiscard]] bool IsInWorld() const;

    /// Whether trigger volumes report this collider: a CharacterController, or a solid collider
    /// on an object (or below an object) with an enabled KinematicBody.
    [[nodiscard]] bool IsMovingBody() const;

    /// What the collider gives the navigation mesh built when its scene loads (content field
    /// "navigation"); read at that build only.
    [[nodiscard]] NavigationArea Navigation() const { return _navigation; }
    void SetNavigation(NavigationArea area) { _navigation = area; }

    /// The shape in local space, as the physics world builds it.
    [[nodiscard]] virtual ColliderShape LocalShape() const = 0;

    static void Reflect(TypeBuilder<Collider>& type);

protected:
    Collider() = default;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The physics world this collider is registered with, or nullptr.
    [[nodiscard]] PhysicsWorld* Physics() const { return _physics; }
    /// Derived types call this after changing what LocalShape returns.
    void ShapeChanged();
    /// Registers the trigger flag as the content field "isTrigger" of a derived type.
    template <class T>
    static void ReflectTriggerFlag(TypeBuilder<T>& type) {
        type.template Field<bool>("isTrigger", &Collider::_isTrigger);
    }

private:
    friend class PhysicsWorld;

    /// A character capsule: always solid, always a moving body, always upright.
    [[nodiscard]] virtual bool IsCharacter() const { return false; }

    PhysicsWorld* _physics = nullptr;       // the world this collider is registered with
    detail::ColliderBody* _body = nullptr;  // owned by _physics
    glm::vec3 _center{0.f};
    NavigationArea _navigation = NavigationArea::None;
    bool _isTrigger = false;
    bool _missingWorldReported = false;
};

}  // namespace engine

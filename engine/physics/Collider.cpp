/*
 * Holds a collider's own settings and passes its lifecycle and edits on to the PhysicsWorld it is
 * registered with. Enabling attaches it, disabling takes it out but keeps the registration, and
 * destruction releases it. The setters store the new value before they notify physics, because
 * physics reads it back from the collider. While `_physics` is null they only store it, and the
 * first attach picks it up.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/ColliderBody.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

Collider::~Collider() {
    // Normally released in OnDestroy; this covers a collider freed without its hooks.
    if (_physics != nullptr) {
        // After a normal OnDestroy, Release has already nulled `_physics` and this is skipped. The
        // derived part is gone by now, so nothing reached from here may call LocalShape, and no
        // exits are announced.
        _physics->Release(*this, false);
    }
}

void Collider::Reflect(TypeBuilder<Collider>& type) {
    type.Field("center", &Collider::_center);
    type.Field("navigation", &Collider::_navigation);
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (isTrigger && IsCharacter()) {
        GetWorld().Log().Error(TypeName() + " on '" + GetGameObject().Name() +
                               "' cannot be a trigger; put a trigger collider on a child object instead");
        return;
    }
    if (_isTrigger == isTrigger) {
        return;
    }
    _isTrigger = isTrigger;
    if (_physics != nullptr) {
        _physics->RefreshTriggerFlag(*this);
    }
}

void Collider::SetCenter(glm::vec3 center) {
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z)) {
        // One bad component rejects the whole vector, so the centre is never half updated.
        GetWorld().Log().Error(TypeName() + " on '" + GetGameObject().Name() +
                               "': the center must be finite; it was left as it was");
        return;
    }
    _center = center;
    ShapeChanged();
}

int Collider::Layer() const {
    return GetGameObject().Layer();
}

bool Collider::IsInWorld() const {
    // The body is kept while the collider is disabled, so a non-null `_body` alone does not mean
    // it is in the world.
    return _body != nullptr && _body->inWorld;
}

bool Collider::IsMovingBody() const {
    return PhysicsWorld::MovingBodyOf(*this, nullptr) != nullptr;
}

void Collider::OnEnable() {
    PhysicsWorld* physics = GetWorld().FindModule<PhysicsWorld>();
    if (physics == nullptr) {
        // Reported once per collider, however often it is switched off and on.
        if (!_missingWorldReported) {
            _missingWorldReported = true;
            GetWorld().Log().Error(TypeName() + " on '" + GetGameObject().Name() +
                                   "' takes no part in physics: the world has no PhysicsWorld; add it with "
                                   "AddModule<PhysicsWorld>(world) before creating colliders");
        }
        return;
    }
    physics->Attach(*this);
}

void Collider::OnDisable() {
    if (_physics != nullptr) {
        _physics->Detach(*this);
    }
}

void Collider::OnDestroy() {
    if (_physics != nullptr) {
        _physics->Release(*this, true);
    }
}

void Collider::ShapeChanged() {
    if (_physics != nullptr) {
        _physics->RebuildShape(*this);
    }
}

}  // namespace engine

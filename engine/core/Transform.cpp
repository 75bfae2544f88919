/*
 * Keeps a local pose and derives world values on demand by recursing up the parent chain. World
 * setters first convert their value into the parent's space, then go through the same Store
 * functions as the local ones, which either refuse a non-finite value or write the field and call
 * Changed. Changed walks down the children so that watchers below hear of the move too. SetParent
 * rewires both ends of the link before it restores the world pose, because the setters read the
 * current parent.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"

namespace engine {

namespace {

bool IsFinite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IsFinite(glm::quat q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

}  // namespace

void Transform::ReportRefused(const char* call) const {
    _gameObject.GetWorld().Log().Error("Transform of '" + _gameObject.Name() + "': " + call +
                                       " with a value that is not finite; the pose stays as it was");
}

// The check falls on the local value, after any conversion, so a finite world position can still
// be refused. With a parent scale of 1e-30, a world x of 1e10 becomes 1e40 locally, which
// overflows a float to infinity. A refusal returns before Changed, so watchers hear nothing.
void Transform::StorePosition(glm::vec3 position, const char* call) {
    if (!IsFinite(position)) {
        ReportRefused(call);
        return;
    }
    _localPosition = position;
    Changed();
}

void Transform::StoreRotation(glm::quat rotation, const char* call) {
    if (!IsFinite(rotation)) {
        ReportRefused(call);
        return;
    }
    _localRotation = rotation;
    Changed();
}

void Transform::StoreScale(glm::vec3 scale, const char* call) {
    if (!IsFinite(scale)) {
        ReportRefused(call);
        return;
    }
    _localScale = scale;
    Changed();
}

void Transform::SetLocalPosition(glm::vec3 position) {
    StorePosition(position, "SetLocalPosition");
}

void Transform::SetLocalRotation(glm::quat rotation) {
    // Normalizing an infinite or NaN quaternion leaves NaN in it, so StoreRotation still catches
    // bad input after this step.
    StoreRotation(glm::normalize(rotation), "SetLocalRotation");
}

void Transform::SetLocalScale(glm::vec3 scale) {
    StoreScale(scale, "SetLocalScale");
}

glm::vec3 Transform::LocalEulerAngles() const {
    return math::ToEuler(_localRotation);
}

void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    StoreRotation(math::FromEuler(degrees), "SetLocalEulerAngles");
}

glm::vec3 Transform::Position() const {
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(glm::vec3 position) {
    // Under an unrotated parent at x = 10 with scale 2, a world x of 16 is stored as (16 - 10) / 2
    // = 3, and Position() gives back 10 + 2 * 3 = 16.
    StorePosition(_parent ? _parent->InverseTransformPoint(position) : position, "SetPosition");
}

glm::quat Transform::Rotation() const {
    // Normalized at each level so that rounding errors do not build up along a deep chain.
    return _parent ? glm::normalize(_parent->Rotation() * _localRotation) : _localRotation;
}

void Transform::SetRotation(glm::quat rotation) {
    rotation = glm::normalize(rotation);
    // World rotation is parent * local, so local is inverse(parent) * world. With the parent
    // turned 90 degrees about y and a target of 120 about y, 30 is stored.
    StoreRotation(_parent ? glm::normalize(glm::inverse(_parent->Rotation()) * rotation) : rotation,
                  "SetRotation");
}

glm::vec3 Transform::EulerAngles() const {
    return math::ToEuler(Rotation());
}

void Transform::SetEulerAngles(glm::vec3 degrees) {
    SetRotation(math::FromEuler(degrees));
}

// Two separate stores: watchers are told twice, and a refused position does not hold back the
// rotation. The order does not affect the result, since an object's own rotation plays no part in
// its position.
void Transform::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::LossyScale() const {
    return _parent ? _parent->LossyScale() * _localScale : _localScale;
}

glm::vec3 Transform::Forward() const {
    return Rotation() * glm::vec3(0.f, 0.f, 1.f);
}
glm::vec3 Transform::Right() const {
    return Rotation() * glm::vec3(1.f, 0.f, 0.f);
}
glm::vec3 Transform::Up() const {
    return Rotation() * glm::vec3(0.f, 1.f, 0.f);
}

void Transform::LookAt(glm::vec3 worldPoint, glm::vec3 worldUp) {
    const glm::vec3 direction = worldPoint - Position();
    // Compares the squared length, so the limit is a distance of 1e-6; below that there is no
    // usable direction to turn to.
    if (glm::dot(direction, direction) < 1e-12f) {
        return;
    }
    SetRotation(math::LookRotation(direction, worldUp));
}

void Transform::Rotate(glm::vec3 eulerDegrees) {
    // Multiplying on the right turns about the object's own axes; on the left it would turn about
    // the parent's.
    StoreRotation(glm::normalize(_localRotation * math::FromEuler(eulerDegrees)), "Rotate");
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    // Applied right to left: scale, rotation, translation. TransformPoint uses the same order, and
    // the two must stay in step.
    glm::mat4 local = glm::translate(glm::mat4(1.f), _localPosition) * glm::mat4_cast(_localRotation) *
                      glm::scale(glm::mat4(1.f), _localScale);
    return _parent ? _parent->LocalToWorldMatrix() * local : local;
}

glm::vec3 Transform::TransformPoint(glm::vec3 localPoint) const {
    const glm::vec3 inParent = _localPosition + _localRotation * (_localScale * localPoint);
    return _parent ? _parent->TransformPoint(inParent) : inParent;
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 worldPoint) const {
    // Undoes TransformPoint in reverse: the ancestors first, from the root down, then this
    // translation, rotation and scale.
    const glm::vec3 inParent = _parent ? _parent->InverseTransformPoint(worldPoint) : worldPoint;
    const glm::vec3 unrotated = glm::inverse(_localRotation) * (inParent - _localPosition);
    // A zero scale axis has no inverse; keep that axis at 0 rather than producing infinities.
    glm::vec3 result{0.f};
    for (int axis = 0; axis < 3; ++axis) {
        result[axis] = _localScale[axis] != 0.f ? unrotated[axis] / _localScale[axis] : 0.f;
    }
    return result;
}

// Uses the rotation alone, so position and scale have no effect and the length is kept.
glm::vec3 Transform::TransformDirection(glm::vec3 localDirection) const {
    return Rotation() * localDirection;
}

glm::vec3 Transform::InverseTransformDirection(glm::vec3 worldDirection) const {
    return glm::inverse(Rotation()) * worldDirection;
}

bool Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == _parent) {
        return true;
    }
    // A cycle would make the walks up the parent chain, such as Position() and Root(), run
    // forever.
    if (parent == this || (parent != nullptr && parent->IsChildOf(*this))) {
        return false;
    }
    // Read before detaching, because these values are derived through the old parent.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();
    DetachFromParent();
    _parent = parent;
    if (_parent != nullptr) {
        _parent->_children.push_back(this);
    }
    // Held in a local because the steps below call out to watchers and the game object; the
    // closing notice goes to the parent attached here, whatever _parent is by then.
    Transform* const newParent = _parent;
    if (keepWorldPose) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const glm::vec3 parentScale = _parent ? _parent->LossyScale() : glm::vec3(1.f);
        glm::vec3 scale{0.f};
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent scale of 2 is stored as 3. An axis the parent
            // flattens to 0 cannot be restored and is stored as 0.
            scale[axis] = parentScale[axis] != 0.f ? worldScale[axis] / parentScale[axis] : 0.f;
        }
        StoreScale(scale, "SetParent");
    }
    // The stores above report a plain change; this call is the one that carries the reparented
    // flag, and without keepWorldPose it is the sole pose notice.
    Changed(true);
    _gameObject.RefreshActiveInHierarchy();  // under an inactive parent it is inactive, and back
    if (newParent != nullptr && newParent->IsAlive()) {
        newParent->TellChildrenChanged();
    }
    return true;
}

// Starts at this transform, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->_parent) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent != nullptr) {
        t = t->_parent;
    }
    return *t;
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    // Erases the first match, so a watcher added twice is still told once per change.
    const auto at = std::find(_watchers.begin(), _watchers.end(), &watcher);
    if (at != _watchers.end()) {
        _watchers.erase(at);
    }
}

void Transform::Changed(bool reparented) {
    TellWatchers(reparented);
    for (Transform* child : _children) {
        child->Changed(reparented);
    }
}

void Transform::TellWatchers(bool reparented) {
    for (TransformWatcher* watcher : _watchers) {
        watcher->OnTransformChanged(*this, reparented);
    }
}

void Transform::TellChildrenChanged() {
    for (TransformWatcher* watcher : _watchers) {
        watcher->OnChildrenChanged(*this);
    }
}

void Transform::DetachFromParent() {
    if (_parent != nullptr) {
        // The link is cut on both sides before the old parent's watchers are told, so they see the
        // finished list. The remaining siblings keep their order.
        Transform* const oldParent = std::exchange(_parent, nullptr);
        auto& siblings = oldParent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        oldParent->TellChildrenChanged();
    }
}

}  // namespace engine

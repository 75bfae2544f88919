#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TransformWatcher.h"

namespace engine {

class GameObject;

/// Pose of a game object: local position, rotation and scale relative to its parent, and the
/// world pose derived from the parent chain (computed on demand, cost O(depth)).
/// Axes: y up, forward +z, right +x; Euler angles in degrees, applied z, then x, then y.
///
/// The pose is always finite: a setter whose resulting local value would hold an infinity or a
/// NaN changes nothing and logs an error naming the object and the call, so one bad value never
/// spreads to every later frame.
class Transform final : public Object {
public:
    explicit Transform(GameObject& owner) : _gameObject(owner) {}

    [[nodiscard]] GameObject& GetGameObject() const { return _gameObject; }

    // Local pose, relative to the parent.
    [[nodiscard]] glm::vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(glm::vec3 position);
    [[nodiscard]] glm::quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(glm::quat rotation);
    [[nodiscard]] glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);
    [[nodiscard]] glm::vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(glm::vec3 scale);

    // World pose.
    [[nodiscard]] glm::vec3 Position() const;
    void SetPosition(glm::vec3 position);
    [[nodiscard]] glm::quat Rotation() const;
    void SetRotation(glm::quat rotation);
    [[nodiscard]] glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);
    /// World scale, exact for unrotated parents.
    [[nodiscard]] glm::vec3 LossyScale() const;

    // Axes of the world rotation, unit length.
    [[nodiscard]] glm::vec3 Forward() const;
    [[nodiscard]] glm::vec3 Right() const;
    [[nodiscard]] glm::vec3 Up() const;

    /// Turns so that forward points at `worldPoint`, with `worldUp` as up. No change when the
    /// point is at the position.
    void LookAt(glm::vec3 worldPoint, glm::vec3 worldUp = {0.f, 1.f, 0.f});
    /// Rotates by Euler angles (degrees) about the local axes.
    void Rotate(glm::vec3 eulerDegrees);
    /// Moves by `offset` in world space.
    void Translate(glm::vec3 offset) { SetPosition(Position() + offset); }

    [[nodiscard]] glm::mat4 LocalToWorldMatrix() const;
    [[nodiscard]] glm::vec3 TransformPoint(glm::vec3 localPoint) const;
    [[nodiscard]] glm::vec3 InverseTransformPoint(glm::vec3 worldPoint) const;
    [[nodiscard]] glm::vec3 TransformDirection(glm::vec3 localDirection) const;
    [[nodiscard]] glm::vec3 InverseTransformDirection(glm::vec3 worldDirection) const;

    // Hierarchy. The returned pointers stay valid while the objects live.
    [[nodiscard]] Transform* Parent() const { return _parent; }
    /// Re-parents (nullptr: to the root). With `keepWorldPose` the world pose stays, otherwise
    /// the local values stay. Refuses (returns false) a parent that is this or a descendant.
    bool SetParent(Transform* parent, bool keepWorldPose = true);
    [[nodiscard]] const std::vector<Transform*>& Children() const { return _children; }
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;
    [[nodiscard]] Transform& Root();

    // Watchers. Each setter above (and SetParent) tells the watchers of this transform and of every
    // transform below it, so a setter costs O(transforms below); what nobody moves costs nothing.
    // A change of a transform's children (attach, detach, a child's SetActive) tells its own
    // watchers only (TransformWatcher::OnChildrenChanged).
    /// Starts telling `watcher` of changes; adding one twice tells it twice. It must be removed
    /// before it goes away, or this transform goes away first.
    void AddWatcher(TransformWatcher& watcher) { _watchers.push_back(&watcher); }
    /// Stops telling `watcher` (one registration). Cost: O(watchers of this transform).
    void RemoveWatcher(TransformWatcher& watcher);

    [[nodiscard]] std::string TypeName() const override { return "Transform"; }

private:
    friend class World;
    friend class GameObject;
    void DetachFromParent();
    /// Tells the watchers of this transform and of the ones below it.
    void Changed(bool reparented = false);
    /// Tells the watchers of this transform only (the object's layer is not inherited).
    void TellWatchers(bool reparented);
    /// Tells the watchers of this transform that its children changed.
    void TellChildrenChanged();
    // Store a local value when it is finite; otherwise log that `call` was refused and keep the old.
    void StorePosition(glm::vec3 position, const char* call);
    void StoreRotation(glm::quat rotation, const char* call);
    void StoreScale(glm::vec3 scale, const char* call);
    void ReportRefused(const char* call) const;

    GameObject& _gameObject;
    glm::vec3 _localPosition{0.f};
    glm::quat _localRotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 _localScale{1.f};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    std::vector<TransformWatcher*> _watchers;
};

}  // namespace engine

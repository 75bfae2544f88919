#pragma once

namespace engine {

class Transform;

/// Hears from the transforms it watches (Transform::AddWatcher) that their world pose, world scale
/// or object layer may have changed: the transform or an ancestor was moved, turned, scaled or
/// re-parented, or the object's layer was set. Called from inside the setter, after the change;
/// a watcher only takes note and must not change transforms or watchers from the call.
class TransformWatcher {
public:
    /// `reparented`: the transform or an ancestor got a new parent.
    virtual void OnTransformChanged(Transform& transform, bool reparented) = 0;
    /// The watched transform's own children changed: one was attached or detached (re-parented,
    /// or destroyed at the end of the frame), or a child's own active flag was set. Called after
    /// the list of children (or the flag) changed; the same rules as above. Layouts use it.
    virtual void OnChildrenChanged(Transform& /*parent*/) {}

protected:
    TransformWatcher() = default;
    TransformWatcher(const TransformWatcher&) = default;
    TransformWatcher& operator=(const TransformWatcher&) = default;
    ~TransformWatcher() = default;
};

}  // namespace engine

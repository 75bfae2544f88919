#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;

/// Base of every scene component. The world calls the hooks below; the order within a frame is
/// documented in World.h. Rules:
/// - Awake: once, right after creation (for a loaded scene or template, after every object of it
///   exists and its fields are set), whether or not the object is active.
/// - OnEnable / OnDisable: whenever the component becomes active-and-enabled, or stops being so.
/// - Start: once, before the first Update, never while the object is inactive or the component
///   disabled, never for a component destroyed first; for a loaded scene only after every Awake
///   of that scene.
/// - OnDestroy: once, when the world destroys the component (end of frame), after OnDisable.
class Component : public Object {
public:
    [[nodiscard]] GameObject& GetGameObject() const { return *_gameObject; }
    [[nodiscard]] Transform& GetTransform() const;
    [[nodiscard]] World& GetWorld() const;

    [[nodiscard]] bool Enabled() const { return _enabled; }
    /// Enables or disables the component, running OnEnable/OnDisable when that changes whether it
    /// is active-and-enabled.
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy.
    [[nodiscard]] bool IsActiveAndEnabled() const;
    [[nodiscard]] bool HasStarted() const { return _started; }

    /// Calls the registered method `method` of this component after `delaySeconds` of scaled
    /// time (over as GameTime::WaitEnd says, like a routine's wait); the call runs even while the
    /// object is inactive. A delay of 0 runs on the next pass
    /// of delayed calls, never inside this call. An unregistered method is logged and ignored.
    void Invoke(std::string_view method, float delaySeconds);
    /// Drops every pending call of `method` on this component.
    void CancelInvoke(std::string_view method);
    /// Drops every pending call on this component.
    void CancelInvoke();
    [[nodiscard]] bool IsInvoking(std::string_view method) const;

    /// Starts a timed routine: its first step runs inside this call. Routines stop when the
    /// component is destroyed or its object deactivated (also while the component is disabled);
    /// disabling the component alone does not stop them. Starting one on an inactive object is
    /// refused with a log line and returns an empty handle.
    RoutineHandle StartCoroutine(Routine routine);
    /// Stops the routine; harmless for an empty, finished or already stopped handle.
    void StopCoroutine(const RoutineHandle& routine);
    void StopAllCoroutines();

    /// Name of the registered type, or the C++ name when unregistered.
    [[nodiscard]] std::string TypeName() const override;

protected:
    Component() = default;

    // Lifecycle hooks, overridden by the components that need them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class GameObject;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledNotified = false;  // OnEnable ran without a matching OnDisable
    bool _destroyRequested = false;
};

}  // namespace engine

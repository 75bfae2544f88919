#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;
class FieldCheck;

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
    /// "TypeName 'ObjectName'": a component built from content has no name of its own, so its
    /// object's names it in messages.
    [[nodiscard]] std::string Describe() const override;
    [[nodiscard]] GameObject& GetGameObject() const { return *_gameObject; }
    /// The object's transform and the world; valid once attached, never in a constructor. Inline,
    /// as nearly every Update starts with them.
    [[nodiscard]] Transform& GetTransform() const { return *_transform; }
    [[nodiscard]] World& GetWorld() const { return *_world; }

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

    /// Checks the component's wiring in content (references that must be set, values that must
    /// agree) once its file's fields are read and resolved without an error, before anything is
    /// built; reports through `check` (see FieldCheck for what it sees). A problem fails the
    /// file's load like a bad field, and `tiptoe check` reports it. Runs on a component that is
    /// not attached: use no GameObject, world or hook state.
    virtual void CheckFields(FieldCheck& /*check*/) const {}

    /// Makes a T to attach (AttachComponent) that tells the world which per-frame hooks T
    /// overrides, so the world calls only those. AddComponent and the type registry make
    /// components this way; one made otherwise gets every hook called.
    template <class T>
    requires std::is_base_of_v<Component, T>
    [[nodiscard]] static std::unique_ptr<T> Make() {
        auto component = std::make_unique<T>();
        static_cast<Component&>(*component)._frameHooks = FrameHooksOf<T>();
        return component;
    }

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

    // The per-frame hooks, as bits of _frameHooks.
    static constexpr std::uint8_t UpdateHook = 1;
    static constexpr std::uint8_t LateUpdateHook = 2;
    static constexpr std::uint8_t AllFrameHooks = UpdateHook | LateUpdateHook;

    /// The per-frame hooks T overrides. Found here, where the hooks are accessible: a hook that T
    /// leaves to Component names Component's own member; one declared in T or in a class between
    /// (public or not) counts as overridden.
    template <class T>
    static constexpr std::uint8_t FrameHooksOf() {
        std::uint8_t hooks = 0;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; }) {
            hooks |= UpdateHook;
        }
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
                      }) {
            hooks |= LateUpdateHook;
        }
        return hooks;
    }

    GameObject* _gameObject = nullptr;
    Transform* _transform = nullptr;  // the object's
    World* _world = nullptr;          // the object's
    std::uint8_t _frameHooks = AllFrameHooks;
    bool _inFrameHookLists = false;  // in the world's lists of the hooks above
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledNotified = false;  // OnEnable ran without a matching OnDisable
    bool _startQueued = false;      // in the world's list of starts to run
    std::uint64_t _awakeOrder = 0;  // ranks the starts of one frame
    bool _destroyRequested = false;
};

}  // namespace engine

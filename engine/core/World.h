#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/FrameHookList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/WorldModule.h"
#include "engine/math/Random.h"
#include "engine/time/DelayedCallQueue.h"
#include "engine/time/GameTime.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/trace/DebugLog.h"
#include "engine/trace/Trace.h"

namespace engine {

class TypeRegistry;

/// The world: every game object, the clock, the timers, the trace and the engine modules.
///
/// One frame (`Step`) runs these phases, always in this order:
///   1. advance time (scaled and real);
///   2. load completions and other posted main-thread work, in the order they completed;
///   3. input (modules);
///   4. pending starts;
///   5. physics and trigger events (modules);
///   6. updates;
///   7. due delayed calls, then resumed routines;
///   8. late updates;
///   9. render (modules);
///  10. end-of-frame routines;
///  11. deferred destroys.
/// Structural changes made while a phase walks the objects are safe: objects created during a
/// phase start in a later phase or frame, and destroys wait for phase 11, which runs their hooks
/// and then closes up the lists of objects and components once for all of them.
/// Phases 6 and 8 call only the components that are started, active and enabled and whose type
/// overrides the hook (see Component::Make), in attach order; the lists of those calls change
/// with enabling, activation and destroys, so a frame costs nothing for the rest.
class World {
public:
    World(const TypeRegistry& types, std::uint64_t seed);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Runs one frame lasting `realDeltaSeconds` of real time.
    void Step(float realDeltaSeconds);

    // Objects ------------------------------------------------------------------------------------
    /// Makes an empty active object under `parent` (nullptr: a root of the active scene). Its pose
    /// is the identity relative to the parent.
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    /// Destroys the object and its subtree at the end of the frame (OnDisable, OnDestroy, then the
    /// handles read as absent). Asking twice is harmless.
    void Destroy(GameObject& object);
    /// Destroys one component at the end of the frame.
    void Destroy(Component& component);
    /// Keeps the object's root (and its subtree) alive across scene loads.
    void DontDestroyOnLoad(GameObject& object);
    /// Runs Awake, then OnEnable where active-and-enabled, for each component in order, and queues
    /// their starts. For components attached with `runCreationHooks` false.
    void RunCreationHooks(std::span<Component* const> components);
    /// Every living object in creation order. Valid until the next structural change.
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& Objects() const { return _objects; }

    // Scenes -------------------------------------------------------------------------------------
    /// Destroys every object but the kept ones at once (hooks run), and makes `path` the active
    /// scene that new root objects join.
    Scene& ReplaceScenes(std::string path);
    [[nodiscard]] Scene& ActiveScene() { return *_activeScene; }
    [[nodiscard]] Scene& KeptScene() { return *_keptScene; }

    // Main-thread completions --------------------------------------------------------------------
    /// Runs `work` in the completion phase `framesFromNow` frames later (at least 1). Work due in
    /// the same frame runs in the order it was posted.
    void Post(int framesFromNow, std::function<void()> work);

    // Hooks sent by modules ----------------------------------------------------------------------
    void SendTriggerEnter(GameObject& object, Collider& other);
    void SendTriggerExit(GameObject& object, Collider& other);
    void SendApplicationFocus(bool hasFocus);

    // Services -----------------------------------------------------------------------------------
    [[nodiscard]] GameTime& Time() { return _time; }
    [[nodiscard]] const GameTime& Time() const { return _time; }
    [[nodiscard]] Trace& GetTrace() { return _trace; }
    [[nodiscard]] DebugLog& Log() { return _log; }
    [[nodiscard]] Random& GetRandom() { return _random; }
    [[nodiscard]] const TypeRegistry& Types() const { return _types; }
    [[nodiscard]] DelayedCallQueue& DelayedCalls() { return _delayedCalls; }
    [[nodiscard]] RoutineScheduler& Routines() { return _routines; }

    /// Adds a module; the world owns it. One module per type.
    template <class M, class... Args>
    M& AddModule(Args&&... args) {
        auto module = std::make_unique<M>(std::forward<Args>(args)...);
        M& result = *module;
        _moduleIndex.emplace_back(std::type_index(typeid(M)), module.get());
        _modules.push_back(std::move(module));
        return result;
    }
    /// The module of type M, or nullptr when the application did not add one.
    template <class M>
    [[nodiscard]] M* FindModule() const {
        for (const auto& [type, module] : _moduleIndex) {
            if (type == std::type_index(typeid(M))) {
                return static_cast<M*>(module);
            }
        }
        return nullptr;
    }

    /// Calls `hook` on `component`, logging (not propagating) what it throws, naming the
    /// component and the hook. Every call from the engine into game code goes through this.
    template <class F>
    void Guard(const Object& target, std::string_view hook, F&& call) {
        try {
            call();
        } catch (const std::exception& error) {
            ReportHookError(target, hook, error.what());
        }
    }
    void ReportHookError(const Object& target, std::string_view hook, std::string_view what);

private:
    friend class GameObject;
    friend class Component;

    void RegisterComponent(Component& component);
    void NotifyEnabled(Component& component);
    void NotifyDisabled(Component& component);
    /// Puts the component in, or takes it out of, the lists of per-frame hooks it needs.
    void RefreshFrameHooks(Component& component);
    /// Queues the start of an awoken, unstarted component that is active and enabled; one that
    /// cannot start stays out, so waiting costs no frame anything.
    void QueueStart(Component& component);
    void RunPendingStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunPostedWork();
    void FlushDestroys();
    void DestroyNow(GameObject& object);
    /// Destroys the subtrees at once, as one teardown: no trigger message passes between them.
    void DestroyTogether(const std::vector<GameObject*>& roots);
    void DestroyComponentNow(Component& component);
    /// Frees the objects and forgets the components that DestroyNow marked.
    void SweepDestroyed();
    void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);

    struct PostedWork {
        std::uint64_t dueFrame;
        std::uint64_t sequence;
        std::function<void()> work;
    };

    const TypeRegistry& _types;
    GameTime _time;
    Trace _trace;
    DebugLog _log;
    Random _random;
    DelayedCallQueue _delayedCalls;
    RoutineScheduler _routines;

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _components;  // every attached component, in attach order
    // Components destroyed alone, off their objects, until the sweep takes them off _components.
    std::vector<std::unique_ptr<Component>> _destroyedComponents;
    FrameHookList _updates;      // started, active, enabled and overriding Update
    FrameHookList _lateUpdates;  // the same for LateUpdate
    struct PendingStart {
        std::uint64_t awakeOrder;
        Ref<Component> component;
    };
    // Components that may start at the next start phase, by awake order (unsorted: additions
    // since the last phase are behind). Disabling one leaves it until the phase drops it.
    std::vector<PendingStart> _pendingStarts;
    bool _pendingStartsUnsorted = false;
    bool _runningStarts = false;
    std::size_t _startIndex = 0;  // the entry being started, while running
    std::uint64_t _nextAwakeOrder = 0;
    std::vector<Ref<GameObject>> _destroyObjects;
    std::vector<Ref<Component>> _destroyComponents;
    std::vector<PostedWork> _posted;
    std::uint64_t _nextPostSequence = 0;

    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
    Scene* _keptScene = nullptr;
    std::uint64_t _nextSceneHandle = 1;
    std::uint64_t _nextInstanceId = 1;
    bool _sweepNeeded = false;

    std::vector<std::unique_ptr<WorldModule>> _modules;
    std::vector<std::pair<std::type_index, WorldModule*>> _moduleIndex;
};

}  // namespace engine

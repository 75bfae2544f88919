/*
 * Runs the frame and the life cycle of objects and components. Step advances the clock, then
 * drives posted work, module phases, starts, updates, delayed calls and routines in a fixed order,
 * and ends by flushing destroys. A component passes from Awake through OnEnable to a queued Start,
 * and its flags decide at each point whether it sits in the update lists. Destroy sets flags and
 * queues the work; the flush later runs the closing hooks and marks handles dead, and a sweep
 * frees the memory last.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"

namespace engine {

World::World(const TypeRegistry& types, std::uint64_t seed)
    : _types(types), _trace(_time), _log(_trace), _random(seed), _routines(_time, _log) {
    // The vector holds pointers to the scenes, so _keptScene stays valid when the next push_back
    // makes it grow.
    _scenes.push_back(std::make_unique<Scene>(_nextSceneHandle++, "kept"));
    _keptScene = _scenes.back().get();
    _scenes.push_back(std::make_unique<Scene>(_nextSceneHandle++, "untitled"));
    _activeScene = _scenes.back().get();
}

World::~World() {
    // Tear down like a final scene change, so OnDisable/OnDestroy run and handles read as absent.
    for (auto& object : _objects) {
        object->_scene = nullptr;
    }
    // Unlike ReplaceScenes, this gathers the roots of kept objects as well.
    std::vector<GameObject*> roots;
    for (auto& object : _objects) {
        if (object->GetTransform().Parent() == nullptr) {
            roots.push_back(object.get());
        }
    }
    DestroyTogether(roots);
    // The raw component pointers go before the storage they point into.
    _components.clear();
    _destroyedComponents.clear();
    _objects.clear();
}

// The order is a contract. Time goes first because posted work compares its due frame with the
// frame count. Starts come before physics and updates, so a component that starts in this frame
// also gets its first Update in it. Destroys come last, so an object destroyed through Destroy
// stays readable through its handles until the frame has been rendered and the end-of-frame
// routines have run.
void World::Step(float realDeltaSeconds) {
    _time.Advance(realDeltaSeconds);
    RunPostedWork();
    for (auto& module : _modules) {
        module->OnInputPhase();
    }
    RunPendingStarts();
    for (auto& module : _modules) {
        module->OnPhysicsPhase();
    }
    RunUpdates();
    _delayedCalls.RunDue(_time.TimePrecise(), _log);
    _routines.ResumeDue();
    RunLateUpdates();
    for (auto& module : _modules) {
        module->OnRenderPhase();
    }
    _routines.ResumeEndOfFrame();
    FlushDestroys();
}

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    object->_instanceId = _nextInstanceId++;
    object->GetTransform()._instanceId = object->_instanceId;
    GameObject& created = *object;
    if (parent != nullptr) {
        // The scene is set before attaching, because SetParent already calls out to watchers and
        // refreshes the active state.
        created._scene = parent->GetGameObject()._scene;
        // Passing false keeps the local values, so the new object starts at the parent's origin
        // with no rotation and a scale of 1, relative to the parent.
        created.GetTransform().SetParent(parent, false);
    } else {
        created._scene = _activeScene;
    }
    _objects.push_back(std::move(object));
    return created;
}

void World::RegisterComponent(Component& component) {
    // Objects draw from the same counter, so a component and an object do not share an id.
    component._instanceId = _nextInstanceId++;
    _components.push_back(&component);
}

// Goes through Awake and OnEnable for one component before touching the next, so a later component
// in the span has not awoken yet when an earlier one is enabled.
void World::RunCreationHooks(std::span<Component* const> components) {
    for (Component* component : components) {
        if (component->_awoken || component->_destroyRequested) {
            continue;
        }
        // Set before the hook, so a nested call that reaches this component during its own Awake
        // skips it.
        component->_awoken = true;
        component->_awakeOrder = _nextAwakeOrder++;
        // Awake can replace the scenes, which destroys and frees objects at once; the handle tells
        // whether the component outlived its own hook.
        Ref<Component> alive(component);
        Guard(*component, "Awake", [&] { component->Awake(); });
        if (alive && component->IsActiveAndEnabled()) {
            NotifyEnabled(*component);
        }
    }
}

// Keeps the queue in awake order with at most one entry per component, for which _startQueued
// stands guard.
void World::QueueStart(Component& component) {
    if (!component._awoken || component._started || component._startQueued || component._destroyRequested) {
        return;
    }
    component._startQueued = true;
    PendingStart entry{component._awakeOrder, Ref<Component>(&component)};
    if (_runningStarts) {
        // In place, as if it had waited there: behind the phase's position it starts next frame.
        auto at = std::lower_bound(
            _pendingStarts.begin(), _pendingStarts.end(), entry.awakeOrder,
            [](const PendingStart& pending, std::uint64_t order) { return pending.awakeOrder < order; });
        // Suppose orders 1, 4 and 7 are queued and 7 is running at index 2. Order 3 goes in at
        // index 1, so the index moves to 3 to stay on 7, and the new entry waits for the next
        // frame. Order 9 lands after the index and starts in this phase. Without the shift, the
        // loop would visit 7 again.
        if (static_cast<std::size_t>(at - _pendingStarts.begin()) <= _startIndex) {
            ++_startIndex;
        }
        _pendingStarts.insert(at, std::move(entry));
        return;
    }
    // Sorting is put off until the phase runs, and is needed only if an entry came out of order: 5
    // then 8 needs none, 5 then 3 does.
    if (!_pendingStarts.empty() && _pendingStarts.back().awakeOrder > entry.awakeOrder) {
        _pendingStartsUnsorted = true;
    }
    _pendingStarts.push_back(std::move(entry));
}

void World::NotifyEnabled(Component& component) {
    // Queued ahead of the early return, so a component already notified can still get into the
    // start queue.
    QueueStart(component);
    if (component._enabledNotified) {
        return;
    }
    // Set before the hook so that a nested call returns early instead of running OnEnable twice.
    // The update lists are refreshed first as well, so a restarted component is back in them even
    // if OnEnable throws.
    component._enabledNotified = true;
    RefreshFrameHooks(component);
    Guard(component, "OnEnable", [&] { component.OnEnable(); });
}

// Runs OnDisable only as the counterpart of an earlier OnEnable. The component has left the update
// lists by the time the hook is called.
void World::NotifyDisabled(Component& component) {
    if (!component._enabledNotified) {
        return;
    }
    component._enabledNotified = false;
    RefreshFrameHooks(component);
    Guard(component, "OnDisable", [&] { component.OnDisable(); });
}

void World::RefreshFrameHooks(Component& component) {
    // For an awoken component, OnEnable without OnDisable means active and enabled.
    const bool called = component._started && component._enabledNotified && !component._destroyRequested &&
                        component.IsAlive();
    // The flag mirrors list membership, so Add and Remove alternate and repeated calls cost
    // nothing. Any change to a flag read above must be followed by a call to this method, or the
    // lists go stale.
    if (called == component._inFrameHookLists) {
        return;
    }
    component._inFrameHookLists = called;
    if ((component._frameHooks & Component::UpdateHook) != 0) {
        called ? _updates.Add(component) : _updates.Remove(component);
    }
    if ((component._frameHooks & Component::LateUpdateHook) != 0) {
        called ? _lateUpdates.Add(component) : _lateUpdates.Remove(component);
    }
}

void World::RunPendingStarts() {
    if (_pendingStartsUnsorted) {
        std::sort(_pendingStarts.begin(), _pendingStarts.end(),
                  [](const PendingStart& a, const PendingStart& b) { return a.awakeOrder < b.awakeOrder; });
        _pendingStartsUnsorted = false;
    }
    // Walks by index: a Start may create components, which are appended and start in this phase,
    // or activate waiting ones, which QueueStart puts in place.
    _runningStarts = true;
    // The size is read anew on each pass, since a Start can lengthen the queue. QueueStart may
    // also move _startIndex from inside the loop, which is why it is a member.
    for (_startIndex = 0; _startIndex < _pendingStarts.size(); ++_startIndex) {
        Component* component = _pendingStarts[_startIndex].component.Get();
        if (component == nullptr || component->_destroyRequested || component->_started ||
            !component->IsActiveAndEnabled()) {
            continue;
        }
        // Set before the hook: RefreshFrameHooks needs it to add the component to the update
        // lists, and a Start that throws is not tried again.
        component->_started = true;
        RefreshFrameHooks(*component);
        Guard(*component, "Start", [&] { component->Start(); });
    }
    _runningStarts = false;
    // Those left behind are queued again when they become active and enabled.
    std::erase_if(_pendingStarts, [](const PendingStart& entry) {
        Component* component = entry.component.Get();
        if (component == nullptr) {
            return true;
        }
        // Clearing _startQueued lets QueueStart accept the component again later. An entry that is
        // still eligible, such as one inserted behind the index, stays for the next frame.
        if (component->_destroyRequested || component->_started || !component->IsActiveAndEnabled()) {
            component->_startQueued = false;
            return true;
        }
        return false;
    });
}

void World::RunUpdates() {
    // No check for active or enabled is made here; RefreshFrameHooks keeps components that should
    // not be called off the list.
    _updates.Walk([&](Component& component) { Guard(component, "Update", [&] { component.Update(); }); });
}

void World::RunLateUpdates() {
    _lateUpdates.Walk(
        [&](Component& component) { Guard(component, "LateUpdate", [&] { component.LateUpdate(); }); });
}

void World::Post(int framesFromNow, std::function<void()> work) {
    // Zero and negative counts become 1, so work never runs in the frame it was posted for: posted
    // at frame count 10 with 0, it is due at 11; with 3, at 13.
    const std::uint64_t frames = framesFromNow < 1 ? 1 : static_cast<std::uint64_t>(framesFromNow);
    _posted.push_back(PostedWork{_time.FrameCount() + frames, _nextPostSequence++, std::move(work)});
}

void World::RunPostedWork() {
    // Due items leave _posted before any of them runs, so work that posts more work does not
    // disturb the list being walked.
    std::vector<PostedWork> due;
    std::erase_if(_posted, [&](PostedWork& item) {
        if (item.dueFrame <= _time.FrameCount()) {
            due.push_back(std::move(item));
            return true;
        }
        return false;
    });
    // Ordered by due frame, then by order of posting. Items posted at frame 10 for 2 frames and at
    // frame 11 for 1 are both due at 12, and the earlier post runs first.
    std::sort(due.begin(), due.end(), [](const PostedWork& a, const PostedWork& b) {
        return a.dueFrame != b.dueFrame ? a.dueFrame < b.dueFrame : a.sequence < b.sequence;
    });
    for (PostedWork& item : due) {
        try {
            item.work();
        } catch (const std::exception& error) {
            _log.Error(std::string("completion failed: ") + error.what());
        }
    }
}

void World::Destroy(GameObject& object) {
    // Already set when the object or an ancestor was requested before, in which case it goes with
    // that request.
    if (object._destroyRequested) {
        return;
    }
    // Only the top object is queued, since DestroyNow gathers the subtree itself. No hook runs
    // yet; OnDisable and OnDestroy wait for the flush.
    _destroyObjects.emplace_back(&object);
    // Until the flush, the subtree neither starts nor updates.
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* node : subtree) {
        node->_destroyRequested = true;
        for (const auto& component : node->_components) {
            component->_destroyRequested = true;
            RefreshFrameHooks(*component);
        }
    }
}

void World::Destroy(Component& component) {
    if (!component._destroyRequested) {
        component._destroyRequested = true;
        RefreshFrameHooks(component);
        _destroyComponents.emplace_back(&component);
    }
}

void World::DontDestroyOnLoad(GameObject& object) {
    std::vector<GameObject*> subtree;
    // Marks the whole tree from its root, because ReplaceScenes picks what to destroy by the scene
    // of the root; a kept child under an ordinary root would be destroyed with it.
    CollectSubtree(object.GetTransform().Root().GetGameObject(), subtree);
    for (GameObject* node : subtree) {
        node->_scene = _keptScene;
    }
}

Scene& World::ReplaceScenes(std::string path) {
    std::vector<GameObject*> roots;
    for (auto& object : _objects) {
        if (object->_scene != _keptScene && object->GetTransform().Parent() == nullptr) {
            roots.push_back(object.get());
        }
    }
    // Destroys at once rather than at the end of the frame, and the sweep frees the objects before
    // the scenes they point at are erased.
    DestroyTogether(roots);
    SweepDestroyed();
    std::erase_if(_scenes, [&](const auto& scene) { return scene.get() != _keptScene; });
    _scenes.push_back(std::make_unique<Scene>(_nextSceneHandle++, std::move(path)));
    _activeScene = _scenes.back().get();
    // Modules are told last, when the old objects are gone and the new scene is already the active
    // one.
    for (auto& module : _modules) {
        module->OnScenesReplaced();
    }
    return *_activeScene;
}

void World::DestroyTogether(const std::vector<GameObject*>& roots) {
    // Everything going is marked first, so a collider released early sends no trigger exit to an
    // object that goes with it: a teardown is not something its own objects live through.
    for (GameObject* root : roots) {
        std::vector<GameObject*> subtree;
        CollectSubtree(*root, subtree);
        for (GameObject* node : subtree) {
            node->_destroyRequested = true;
            for (const auto& component : node->_components) {
                component->_destroyRequested = true;
            }
        }
    }
    // The second pass must not be merged into the first: hooks of the first root would then run
    // while later roots still looked as if they were staying.
    for (GameObject* root : roots) {
        DestroyNow(*root);
    }
}

// Lists a parent before its children, depth first, so the teardown hooks run from the top of the
// tree down.
void World::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.GetTransform().Children()) {
        CollectSubtree(child->GetGameObject(), out);
    }
}

void World::DestroyComponentNow(Component& component) {
    if (!component.IsAlive()) {
        return;
    }
    // A component that never awoke gets neither OnDisable nor OnDestroy. For the others OnDisable
    // comes first, if they were enabled.
    if (component._awoken) {
        NotifyDisabled(component);
        Guard(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
    // Cancelled after the hooks, so that calls or routines begun in OnDestroy are dropped as well.
    _delayedCalls.CancelAll(component);
    _routines.StopAll(component);
    component.MarkDestroyed();
    // Comes after MarkDestroyed because it reads IsAlive. It takes the component off the update
    // lists if it is still there, which can happen because DestroyTogether sets flags without
    // refreshing.
    RefreshFrameHooks(component);
}

void World::DestroyNow(GameObject& root) {
    if (!root.IsAlive()) {
        return;
    }
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    // Finishes the components of the whole subtree before any object is marked, so an OnDestroy
    // hook can still reach its own object, parent and children through handles.
    for (GameObject* node : subtree) {
        for (const auto& component : node->_components) {
            DestroyComponentNow(*component);
        }
    }
    for (GameObject* node : subtree) {
        for (auto& module : _modules) {
            // Modules are told while the object and its transform still read as alive.
            module->OnObjectDestroyed(*node);
        }
        node->GetTransform().MarkDestroyed();
        node->MarkDestroyed();
    }
    // Detaching the root is enough: the links below it join objects that are freed together, while
    // a surviving parent would keep a dangling child pointer.
    root.GetTransform().DetachFromParent();
    _sweepNeeded = true;
}

void World::SweepDestroyed() {
    if (!_sweepNeeded) {
        return;
    }
    _sweepNeeded = false;
    // One pass over each list for every destroy since the last sweep; the components go first,
    // while every one of them is still allocated, and before the objects they may refer to.
    std::erase_if(_components, [](Component* component) { return !component->IsAlive(); });
    _destroyedComponents.clear();
    std::erase_if(_objects, [](const auto& object) { return !object->IsAlive(); });
}

void World::FlushDestroys() {
    // OnDestroy may ask for more destroys; they are flushed in this same pass.
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        // The lists are swapped out before the walk, so a hook that requests another destroy
        // appends to the emptied member instead of the vector being iterated. The outer loop then
        // picks the new request up.
        std::vector<Ref<Component>> components;
        components.swap(_destroyComponents);
        for (Ref<Component>& entry : components) {
            if (Component* component = entry.Get()) {
                DestroyComponentNow(*component);
                // Off its object now; freed once the sweep has taken it off _components.
                auto& owned = component->_gameObject->_components;
                auto at = std::find_if(owned.begin(), owned.end(),
                                       [&](const auto& c) { return c.get() == component; });
                if (at != owned.end()) {
                    _destroyedComponents.push_back(std::move(*at));
                    owned.erase(at);
                    _sweepNeeded = true;
                }
            }
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(_destroyObjects);
        for (Ref<GameObject>& entry : objects) {
            // An entry whose object already went, for example along with its parent, reads as null
            // and is skipped.
            if (GameObject* object = entry.Get()) {
                DestroyNow(*object);
            }
        }
    }
    // One sweep after the loop serves all the rounds, and the memory stays valid while hooks are
    // still running.
    SweepDestroyed();
    std::erase_if(_pendingStarts, [](const PendingStart& entry) { return !entry.component; });
}

void World::SendTriggerEnter(GameObject& object, Collider& other) {
    for (const auto& component : object._components) {
        // Checked just before each call, so a component that an earlier one's hook disabled or
        // asked to destroy is passed over.
        if (component->IsAlive() && component->IsActiveAndEnabled() && !component->_destroyRequested) {
            Guard(*component, "OnTriggerEnter", [&] { component->OnTriggerEnter(other); });
        }
    }
}

void World::SendTriggerExit(GameObject& object, Collider& other) {
    for (const auto& component : object._components) {
        // The destroy flag matters most here: objects marked in DestroyTogether hear no exit when
        // a collider beside them is released during the teardown.
        if (component->IsAlive() && component->IsActiveAndEnabled() && !component->_destroyRequested) {
            Guard(*component, "OnTriggerExit", [&] { component->OnTriggerExit(other); });
        }
    }
}

void World::SendApplicationFocus(bool hasFocus) {
    // The count is taken up front, so components created by a handler are not told of this change.
    // Access is by index because such additions may reallocate the list.
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _components[i];
        if (component->_awoken && component->IsActiveAndEnabled()) {
            Guard(*component, "OnApplicationFocus", [&] { component->OnApplicationFocus(hasFocus); });
        }
    }
}

// Joins the parts into one line, so a failing Start reads as the target's description followed by
// ".Start failed: " and the error text.
void World::ReportHookError(const Object& target, std::string_view hook, std::string_view what) {
    std::string message = target.Describe();
    message += '.';
    message += hook;
    message += " failed: ";
    message += what;
    _log.Error(message);
}

}  // namespace engine

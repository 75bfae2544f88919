#pragma once

namespace engine {

class GameObject;

/// An engine service that lives in the world (physics, input, audio, content, ...) and takes part
/// in the frame at fixed phases. Modules are called in the order they were added.
class WorldModule {
public:
    WorldModule() = default;
    WorldModule(const WorldModule&) = delete;
    WorldModule& operator=(const WorldModule&) = delete;
    virtual ~WorldModule() = default;

    /// Device and action updates, before pending starts.
    virtual void OnInputPhase() {}
    /// Collision queries, trigger contacts, character moves; before updates.
    virtual void OnPhysicsPhase() {}
    /// After updates and late updates; stands in for rendering.
    virtual void OnRenderPhase() {}
    /// An object is about to be freed (its components have had OnDestroy).
    virtual void OnObjectDestroyed(GameObject& /*object*/) {}
    /// The loaded scenes were replaced (World::ReplaceScenes), before the new scene is built:
    /// what belonged to the old scene goes back to its default.
    virtual void OnScenesReplaced() {}
};

}  // namespace engine

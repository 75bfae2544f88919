#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

/// A node of the scene: a name, a transform, a layer, an activation flag and the components it
/// owns. Created and destroyed only through the World.
class GameObject final : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    [[nodiscard]] World& GetWorld() const { return _world; }
    [[nodiscard]] Transform& GetTransform() { return _transform; }
    [[nodiscard]] const Transform& GetTransform() const { return _transform; }
    /// The scene that owns this object; nullptr for an object kept across scene loads.
    [[nodiscard]] Scene* GetScene() const { return _scene; }

    [[nodiscard]] int Layer() const { return _layer; }
    /// Sets the layer; the transform's watchers hear of a change.
    void SetLayer(int layer) {
        if (layer != _layer) {
            _layer = layer;
            _transform.TellWatchers(false);
        }
    }
    [[nodiscard]] const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    /// The object's own flag.
    [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
    /// Its own flag and every ancestor's (kept up to date on activation and re-parenting).
    [[nodiscard]] bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Activates or deactivates; components of the subtree whose active-and-enabled state changes
    /// get OnEnable/OnDisable, and every component of a deactivated subtree, enabled or not, loses
    /// its routines. Named delayed calls go on. Every flag of the subtree has changed before the
    /// first hook runs. Re-parenting (Transform::SetParent) under an inactive or active parent
    /// does the same when it changes ActiveInHierarchy.
    void SetActive(bool active);

    /// Adds a component of type T; its Awake (and OnEnable when active) run before this returns,
    /// its Start before its first Update.
    template <class T>
    requires std::is_base_of_v<Component, T> T& AddComponent() {
        auto owned = Component::Make<T>();
        T& component = *owned;
        AttachComponent(std::move(owned), true);
        return component;
    }
    /// Adds an already made component; `runCreationHooks` false leaves Awake to the caller (the
    /// content loader runs them once every object of a file exists).
    Component& AttachComponent(std::unique_ptr<Component> component, bool runCreationHooks);

    /// First component that is a T (the type itself or derived), or nullptr. Components that are
    /// waiting to be destroyed still count until the end of the frame.
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                result.push_back(match);
            }
        }
        return result;
    }
    /// This object's T, else the nearest ancestor's; inactive objects are skipped unless asked.
    template <class T>
    [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = &_transform; t != nullptr; t = t->Parent()) {
            const GameObject& node = t->GetGameObject();
            if (!includeInactive && !node.ActiveInHierarchy()) {
                continue;
            }
            if (T* match = node.GetComponent<T>()) {
                return match;
            }
        }
        return nullptr;
    }
    /// This object's T, else the first in its descendants, depth first in child order.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return nullptr;
        }
        if (T* match = GetComponent<T>()) {
            return match;
        }
        for (const Transform* child : _transform.Children()) {
            if (T* match = child->GetGameObject().template GetComponentInChildren<T>(includeInactive)) {
                return match;
            }
        }
        return nullptr;
    }

    /// The components in the order they were added.
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    [[nodiscard]] std::string TypeName() const override { return "GameObject"; }

private:
    friend class World;
    friend class Transform;
    /// Recomputes ActiveInHierarchy from the own flag and the parent's, and when it changed sets
    /// it in the subtree, then runs the hooks.
    void RefreshActiveInHierarchy();
    void SetSubtreeActiveInHierarchy(bool active, std::vector<GameObject*>& changed);
    /// Brings the components in line with ActiveInHierarchy: OnEnable/OnDisable, routines stopped.
    void ApplyActivation();

    World& _world;
    Transform _transform;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _tag;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyRequested = false;
};

}  // namespace engine

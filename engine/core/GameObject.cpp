#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : _world(world), _transform(*this) {
    SetName(std::move(name));
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    RefreshActiveInHierarchy();
    if (Transform* parent = _transform.Parent()) {
        parent->TellChildrenChanged();  // a layout skips the inactive children
    }
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = _transform.Parent();
    const bool active = _activeSelf && (parent == nullptr || parent->GetGameObject()._activeInHierarchy);
    if (active == _activeInHierarchy) {
        return;
    }
    std::vector<GameObject*> changed;
    SetSubtreeActiveInHierarchy(active, changed);
    // The hooks may change the hierarchy again (each such change runs its own hooks) or even
    // replace the scene, so each node is held by a handle and read as it is reached.
    std::vector<Ref<GameObject>> nodes(changed.begin(), changed.end());
    for (const Ref<GameObject>& node : nodes) {
        if (GameObject* object = node.Get()) {
            object->ApplyActivation();
        }
    }
}

void GameObject::SetSubtreeActiveInHierarchy(bool active, std::vector<GameObject*>& changed) {
    _activeInHierarchy = active;
    changed.push_back(this);
    // A child whose own flag is off was inactive before and stays so.
    for (Transform* child : _transform.Children()) {
        GameObject& node = child->GetGameObject();
        if (node._activeSelf) {
            node.SetSubtreeActiveInHierarchy(active, changed);
        }
    }
}

void GameObject::ApplyActivation() {
    // By index: a hook may add a component here (it gets its own creation hooks).
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        const bool notified = component._awoken && component._enabled;
        if (_activeInHierarchy) {
            if (notified) {
                _world.NotifyEnabled(component);
            }
        } else {
            if (notified) {
                _world.NotifyDisabled(component);
            }
            // A disabled component's routines go on while its object is active, not after.
            _world.Routines().StopAll(component);
        }
    }
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component, bool runCreationHooks) {
    Component& attached = *component;
    attached._gameObject = this;
    attached._transform = &_transform;
    attached._world = &_world;
    _components.push_back(std::move(component));
    _world.RegisterComponent(attached);
    if (runCreationHooks) {
        Component* list[] = {&attached};
        _world.RunCreationHooks(list);
    }
    return attached;
}

}  // namespace engine

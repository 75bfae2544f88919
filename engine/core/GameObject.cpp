#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : _world(world), _transform(*this) {
    SetName(std::move(name));
}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = &_transform; t != nullptr; t = t->Parent()) {
        if (!t->GetGameObject()._activeSelf) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    const bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    if (wasActive != ActiveInHierarchy()) {
        ApplyActivation(wasActive);
    }
}

void GameObject::ApplyActivation(bool wasActive) {
    const bool nowActive = !wasActive;
    for (const auto& component : _components) {
        const bool notified = component->_awoken && component->_enabled;
        if (nowActive) {
            if (notified) {
                _world.NotifyEnabled(*component);
            }
        } else {
            if (notified) {
                _world.NotifyDisabled(*component);
            }
            // A disabled component's routines go on while its object is active, not after.
            _world.Routines().StopAll(*component);
        }
    }
    // A child whose own flag is off was inactive before and stays so.
    const std::vector<Transform*> children = _transform.Children();
    for (Transform* child : children) {
        GameObject& node = child->GetGameObject();
        if (node._activeSelf) {
            node.ApplyActivation(wasActive);
        }
    }
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component, bool runCreationHooks) {
    Component& attached = *component;
    attached._gameObject = this;
    _components.push_back(std::move(component));
    _world.RegisterComponent(attached);
    if (runCreationHooks) {
        Component* list[] = {&attached};
        _world.RunCreationHooks(list);
    }
    return attached;
}

}  // namespace engine

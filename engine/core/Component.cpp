/*
 * Turns a component's requests into calls on its world, which holds the delayed calls, the
 * routines and the enable notifications. Named calls and routines are filed under `*this`, so one
 * component can cancel its own without touching others. The object and world pointers are null
 * until the component is attached, so only the paths that test for that first work earlier.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

std::string Component::Describe() const {
    if (!Name().empty() || _gameObject == nullptr) {
        return Object::Describe();
    }
    return TypeName() + " '" + _gameObject->Name() + "'";
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    if (!_awoken) {
        return;  // the creation hooks will notice
    }
    // Enabling under an inactive object only sets the flag; GameObject::ApplyActivation reads it
    // and notifies once the object becomes active.
    if (enabled && _gameObject->ActiveInHierarchy()) {
        GetWorld().NotifyEnabled(*this);
    } else if (!enabled) {
        GetWorld().NotifyDisabled(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _gameObject->ActiveInHierarchy();
}

void Component::Invoke(std::string_view method, float delaySeconds) {
    World& world = GetWorld();
    // typeid of `*this` yields the most derived type, so the lookup finds that class's
    // registration, not Component's.
    const TypeInfo* type = world.Types().Find(std::type_index(typeid(*this)));
    const MethodInfo* info = type ? type->FindMethod(method) : nullptr;
    if (info == nullptr || info->Argument() != ArgumentKind::None) {
        world.Log().Error("Invoke: " + std::string(method) +
                          " is not a registered method without arguments of " + Describe() +
                          "; register it in the type's Reflect");
        return;
    }
    world.DelayedCalls().Add(*this, *info, world.Time().TimePrecise(), delaySeconds);
}

void Component::CancelInvoke(std::string_view method) {
    GetWorld().DelayedCalls().Cancel(*this, method);
}

void Component::CancelInvoke() {
    GetWorld().DelayedCalls().CancelAll(*this);
}

bool Component::IsInvoking(std::string_view method) const {
    return GetWorld().DelayedCalls().IsPending(*this, method);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // Deactivation is what stops routines, so one started on an already inactive object would miss
    // that stop.
    if (!_gameObject->ActiveInHierarchy()) {
        GetWorld().Log().Error("routine not started: " + Describe() + " is on an inactive object");
        return {};
    }
    return GetWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& routine) {
    GetWorld().Routines().Stop(routine);
}

void Component::StopAllCoroutines() {
    GetWorld().Routines().StopAll(*this);
}

std::string Component::TypeName() const {
    // An unattached component has no world to ask.
    if (_gameObject != nullptr) {
        if (const TypeInfo* type = GetWorld().Types().Find(std::type_index(typeid(*this)))) {
            return type->Name();
        }
    }
    return Object::TypeName();
}

}  // namespace engine

/*
 * Runs the open/close cycle that doors and drawers share. Interact checks the lock and the
 * cooldown, flips `_isOpen`, then schedules Recharge and starts the derived type's motion.
 * Recharge ends the cooldown, makes a closed door solid again and calls the Recharged hook.
 * `_canInteract` spans the time between the two, so a change to one method has to fit the other.
 */
#include "game/Interactable/DoorBase.h"

#include "engine/content/FieldCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/Bots/ParentDestinations.h"

namespace game {

void DoorBase::Reflect(engine::TypeBuilder<DoorBase>& type) {
    // Recharge is private but registered here, under the same name that OpenClose passes to
    // Invoke; rename both together.
    type.Field("_canUse", &DoorBase::_canUse)
        .Field("_collider", &DoorBase::_collider)
        .Field("_audioSource", &DoorBase::_audioSource)
        .Field("_openClip", &DoorBase::_openClip)
        .Field("_closeClip", &DoorBase::_closeClip)
        .Field("OnUse", &DoorBase::OnUse)
        .Method("Interact", &DoorBase::Interact)
        .Method("InteractKey", &DoorBase::InteractKey)
        .Method("Recharge", &DoorBase::Recharge);
}

void DoorBase::CheckFields(engine::FieldCheck& check) const {
    const bool isSet = check.IsSet(_collider);
    // Looks for the collider as Awake does: the set one first, otherwise one on the door's own
    // object.
    const engine::Collider* collider =
        isSet ? check.Target(_collider) : check.OwnComponent<engine::Collider>();
    if (!isSet && collider == nullptr) {
        check.Error("_collider",
                    "not set, and the door's object has no collider to take, so nothing turns passable "
                    "as it opens");
    } else if (collider != nullptr && collider->Navigation() != engine::NavigationArea::None) {
        check.Error("_collider", std::string(isSet ? "its collider" : "the collider of the door's object") +
                                     " is marked for the navigation mesh, which is built with the door "
                                     "closed, so the parents could not pass the doorway; set its "
                                     "\"navigation\" to \"None\"");
    }
    if ((check.IsSet(_openClip) || check.IsSet(_closeClip)) && !check.IsSet(_audioSource)) {
        check.Error("_audioSource",
                    "not set, but _openClip or _closeClip is, so the door moves without a sound");
    }
}

void DoorBase::Awake() {
    // Has to come before the navigation test, so that a collider found here is tested too.
    if (!_collider) {
        _collider = engine::Ref<engine::Collider>(GetGameObject().GetComponent<engine::Collider>());
    }
    if (_collider && _collider->Navigation() != engine::NavigationArea::None) {
        GetWorld().Log().Error(Describe() +
                               ": its collider is marked for the navigation mesh, which is built " +
                               "with the door closed, so the parents could not pass the doorway; set its " +
                               "\"navigation\" to \"None\"");
    }
    if ((_openClip || _closeClip) && !_audioSource) {
        GetWorld().Log().Error(Describe() +
                               ": _openClip or _closeClip is set but _audioSource is not, so the " +
                               "door moves without a sound; set _audioSource");
    }
}

void DoorBase::Interact() {
    if (!_canUse) {
        Trace("locked");
        return;
    }
    if (!_canInteract) {
        Trace("cooldown");
        return;
    }
    // Cleared before anything else runs, so an OnUse handler that uses this door again is refused
    // as cooling down.
    _canInteract = false;
    if (_isOpen) {
        _isOpen = false;  // the collider stays a trigger until the cooldown ends
    } else {
        // Passable before the motion starts; Recharge leaves it so, as `_isOpen` is true by then.
        ActivateDoor(false);
        _isOpen = true;
    }
    Trace(_isOpen ? "open" : "close");
    // Comes after the flip, because the motion and its sound read `_isOpen` as the new state.
    OpenClose();
    OnUse.Invoke();
}

void DoorBase::InteractKey() {
    // Stays set even when the cooldown refuses the use below, so the key is not needed again.
    _canUse = true;
    Interact();
}

void DoorBase::OpenClose() {
    Invoke("Recharge", _rechargeTime);
    StartCoroutine(InteractCoroutine());
}

void DoorBase::Recharge() {
    // Both this and the collider change must precede Recharged. A use made from that hook would
    // otherwise be refused, and a door it opened would be turned solid again.
    _canInteract = true;
    if (!_isOpen) {
        ActivateDoor(true);
    }
    Recharged();
}

void DoorBase::ActivateDoor(bool isActive) {
    // The cast gives null for a null pointer as well as for other collider shapes, so neither is
    // switched.
    if (auto* box = dynamic_cast<engine::BoxCollider*>(_collider.Get())) {
        box->SetIsTrigger(!isActive);
    }
}

void DoorBase::PlayMotionSound() {
    const engine::Ref<engine::AudioClip>& clip = _isOpen ? _closeClip : _openClip;
    if (_audioSource && clip) {
        _audioSource->PlayOneShot(clip);
    }
}

void DoorBase::Trace(std::string_view what) const {
    GetWorld().GetTrace().Emit("door", "\"" + GetGameObject().Name() + "\" " + std::string(what));
}

void DoorBase::ListParentDestinations(ParentDestinations& destinations) const {
    destinations.AddSpawnerCalls(OnUse.PersistentCalls(), *this);
}

}  // namespace game

#pragma once

#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/events/WiredEvent.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/time/Routine.h"
#include "game/Bots/ParentDestinationSource.h"
#include "game/Interactable/Interactable.h"

namespace game {

/// What doors and drawers share: a use opens or closes it unless it is locked (`CanUse` false) or
/// within the cooldown that follows every use; the motion, a timed routine of the derived type,
/// lasts as long as the cooldown. The door's box collider is a trigger from the moment it starts
/// opening until the cooldown of the use that closed it has ended, so the boy and the parents pass
/// an open door while the interaction ray (which hits triggers) can still close it.
///
/// Trace (channel "door"), by the object's name: `"NAME" open` and `"NAME" close` when a use
/// begins, `"NAME" locked` and `"NAME" cooldown` when a use is refused.
class DoorBase : public Interactable, public ParentDestinationSource {
public:
    /// End tolerance of a motion: degrees for a door, metres for a drawer.
    static constexpr float Eps = 0.1f;

    /// Content fields "_canUse", "_collider", "_audioSource", "_openClip", "_closeClip", "OnUse";
    /// methods "Interact", "InteractKey", "Recharge".
    static void Reflect(engine::TypeBuilder<DoorBase>& type);

    /// Opens a closed door or closes an open one: the collider becomes a trigger at once when it
    /// opens, the motion's first step (and its sound) runs inside this call, then OnUse is raised.
    /// Does nothing while locked or cooling down.
    void Interact() override;
    /// Unlocks the door for good, then uses it (the cooldown still applies).
    void InteractKey();

    /// A door needs a collider to switch (its own or one of its object's), one kept out of the
    /// navigation mesh, and a source for the clips it has.
    void CheckFields(engine::FieldCheck& check) const override;
    /// The places its event sends a parent to.
    void ListParentDestinations(ParentDestinations& destinations) const override;

    [[nodiscard]] bool CanUse() const { return _canUse; }
    void SetCanUse(bool canUse) { _canUse = canUse; }
    /// The state of the last accepted use: already true while the door is still opening.
    [[nodiscard]] bool IsOpen() const { return _isOpen; }
    /// True from a use until its cooldown ends; uses are refused meanwhile.
    [[nodiscard]] bool IsRecharging() const { return !_canInteract; }

    /// Raised after every accepted use, opening or closing.
    engine::WiredEvent<> OnUse;

protected:
    DoorBase() = default;

    /// Fills an empty `_collider` with the first collider of the door's own object; reports a
    /// collider marked for the navigation mesh (it would close the doorway) and sounds that
    /// cannot play.
    void Awake() override;

    /// The motion of one use, started by every accepted use; reads IsOpen for its direction.
    virtual engine::Routine InteractCoroutine() = 0;
    /// Runs when a cooldown has ended, after the collider was made solid again (when closed).
    virtual void Recharged() {}

    /// Plays the sound of a motion that starts now: `_closeClip` when opening, `_openClip` when
    /// closing.
    void PlayMotionSound();
    void Trace(std::string_view what) const;

    bool _canUse = true;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::AudioClip> _openClip;
    engine::Ref<engine::AudioClip> _closeClip;
    /// Cooldown after each use and the length of a full motion, seconds.
    float _rechargeTime = 0.5f;
    bool _isOpen = false;

private:
    void OpenClose();
    void Recharge();
    /// Makes a box collider solid (true) or a trigger (false); other colliders are left alone.
    void ActivateDoor(bool isActive);

    bool _canInteract = true;
};

}  // namespace game

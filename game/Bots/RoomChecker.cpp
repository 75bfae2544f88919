/*
 * Tells whether the boy is in his room by counting his colliders inside the trigger volume, and
 * passes each entry and exit on through two wired events. Both callbacks first drop foreign
 * colliders, then update the count and the flag, trace, and raise the event last, so a listener
 * that asks InRoom already gets the new answer.
 */
#include "game/Bots/RoomChecker.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/Bots/ParentDestinations.h"
#include "game/Player/Player.h"

namespace game {

void RoomChecker::Reflect(engine::TypeBuilder<RoomChecker>& type) {
    type.Field("OnEnter", &RoomChecker::OnEnter).Field("OnExit", &RoomChecker::OnExit);
}

bool RoomChecker::IsBoys(const engine::Collider& collider) {
    return collider.GetGameObject().GetComponentInParent<Player>(true) != nullptr;
}

void RoomChecker::OnTriggerEnter(engine::Collider& other) {
    if (!IsBoys(other)) {
        return;
    }
    ++_boyCollidersInside;
    _inRoom = true;
    Trace();
    OnEnter.Invoke();
}

void RoomChecker::OnTriggerExit(engine::Collider& other) {
    if (!IsBoys(other)) {
        return;
    }
    // An exit without its entry (the volume switched on around the boy) must not go below zero.
    _boyCollidersInside = _boyCollidersInside > 0 ? _boyCollidersInside - 1 : 0;
    // With two of his colliders inside, the first exit leaves a count of 1 and the boy is still in
    // the room, although OnExit is raised. The second exit gives 0 and clears the flag.
    _inRoom = _boyCollidersInside > 0;
    Trace();
    OnExit.Invoke();
}

void RoomChecker::Trace() const {
    GetWorld().GetTrace().Emit("bot", "\"" + GetGameObject().Name() + "\" boy " + (_inRoom ? "in" : "out"));
}

// Reads the calls stored in both events without running them, so listing has no effect on the
// parents.
void RoomChecker::ListParentDestinations(ParentDestinations& destinations) const {
    destinations.AddSpawnerCalls(OnEnter.PersistentCalls(), *this);
    destinations.AddSpawnerCalls(OnExit.PersistentCalls(), *this);
}

}  // namespace game

/*
 * Turns one incoming call into the calls wired to MyEvent, tracing the raise first. Level data
 * reaches InvokeEvent by its reflected name, while ListParentDestinations reads the same call list
 * without raising it.
 */
#include "game/TaskChain/SimpleEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Bots/ParentDestinations.h"

namespace game {

void SimpleEvent::Reflect(engine::TypeBuilder<SimpleEvent>& type) {
    type.Field("MyEvent", &SimpleEvent::MyEvent).Method("InvokeEvent", &SimpleEvent::InvokeEvent);
}

void SimpleEvent::InvokeEvent() {
    GetWorld().GetTrace().Emit("relay", "\"" + GetGameObject().Name() + "\" raised");
    MyEvent.Invoke();
}

void SimpleEvent::ListParentDestinations(ParentDestinations& destinations) const {
    destinations.AddSpawnerCalls(MyEvent.PersistentCalls(), *this);
}

}  // namespace game

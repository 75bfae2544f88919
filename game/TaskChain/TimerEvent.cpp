/*
 * Delays a wired call: InvokeEvent schedules TimeTick by its reflected name, and TimeTick raises
 * OnTimer when the time is up. No state is kept between the two, so overlapping calls each get
 * their own raise.
 */
#include "game/TaskChain/TimerEvent.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Bots/ParentDestinations.h"

namespace game {

void TimerEvent::Reflect(engine::TypeBuilder<TimerEvent>& type) {
    type.Field("OnTimer", &TimerEvent::OnTimer)
        .Method("InvokeEvent", &TimerEvent::InvokeEvent)
        .Method("TimeTick", &TimerEvent::TimeTick);
}

void TimerEvent::InvokeEvent(float delay) {
    char seconds[32];
    // A delay of 2 is traced as "2.00"; snprintf cuts text that would overrun the buffer. The
    // delay passed to Invoke is not rounded.
    std::snprintf(seconds, sizeof seconds, "%.2f", static_cast<double>(delay));
    GetWorld().GetTrace().Emit("relay", "\"" + GetGameObject().Name() + "\" in " + seconds + " s");
    Invoke("TimeTick", delay);
}

void TimerEvent::TimeTick() {
    GetWorld().GetTrace().Emit("relay", "\"" + GetGameObject().Name() + "\" raised");
    OnTimer.Invoke();
}

void TimerEvent::ListParentDestinations(ParentDestinations& destinations) const {
    destinations.AddSpawnerCalls(OnTimer.PersistentCalls(), *this);
}

}  // namespace game

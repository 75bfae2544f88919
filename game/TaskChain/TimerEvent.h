#pragma once

#include "engine/core/Component.h"
#include "engine/events/WiredEvent.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/Bots/ParentDestinationSource.h"

namespace game {

/// Raises its list of calls a given time after it is called. Every call schedules one more
/// raise and none is ever cancelled; the waits are scaled time (they stand still while the game is
/// paused) and go on while the object is inactive. Trace (channel "relay"): `"OBJECT" in 2.00 s`
/// when called, `"OBJECT" raised` when the time is up.
class TimerEvent : public engine::Component, public ParentDestinationSource {
public:
    static void Reflect(engine::TypeBuilder<TimerEvent>& type);

    /// The places its event sends a parent to.
    void ListParentDestinations(ParentDestinations& destinations) const override;

    /// Raises OnTimer after `delay` seconds of scaled time; returns at once. A delay of 0 or less
    /// raises at the next pass of delayed calls.
    void InvokeEvent(float delay);

    engine::WiredEvent<> OnTimer;

private:
    void TimeTick();
};

}  // namespace game

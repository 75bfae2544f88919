#pragma once

#include "engine/core/Component.h"
#include "engine/events/WiredEvent.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/Bots/ParentDestinationSource.h"

namespace game {

/// A named list of calls that other wired events of the level call, so level data can chain
/// events without code. Trace (channel "relay"): `"OBJECT" raised`.
class SimpleEvent : public engine::Component, public ParentDestinationSource {
public:
    static void Reflect(engine::TypeBuilder<SimpleEvent>& type);

    /// The places its event sends a parent to.
    void ListParentDestinations(ParentDestinations& destinations) const override;

    /// Raises MyEvent; its calls have run when this returns.
    void InvokeEvent();

    engine::WiredEvent<> MyEvent;
};

}  // namespace game

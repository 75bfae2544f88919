#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/WiredEvent.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/Bots/ParentDestinationSource.h"

namespace engine {
class GameObject;
}

namespace game {

/// The Christmas dressing of one spot: when it starts, its skin is on exactly when the level
/// played is `Christmas`, and then OnChristmas is raised once. Trace (channel "props"):
/// `skin "OBJECT" on` or `skin "OBJECT" off`, the skin's object named.
class ChristmasSkin : public engine::Component, public ParentDestinationSource {
public:
    static void Reflect(engine::TypeBuilder<ChristmasSkin>& type);

    /// Raised at start when the level is Christmas, after the skin is switched on.
    engine::WiredEvent<> OnChristmas;

    /// The skin to switch must be set.
    void CheckFields(engine::FieldCheck& check) const override;
    /// The places its event sends a parent to.
    void ListParentDestinations(ParentDestinations& destinations) const override;

protected:
    void Start() override;

private:
    engine::Ref<engine::GameObject> skin;
};

}  // namespace game

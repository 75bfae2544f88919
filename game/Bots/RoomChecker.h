#pragma once

#include "engine/core/Component.h"
#include "engine/events/WiredEvent.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/Bots/ParentDestinationSource.h"

namespace engine {
class Collider;
}

namespace game {

/// The volume of the boy's room, on a trigger collider of the level. It counts the boy's colliders
/// inside it (those on his Player's object or below), so a parent walking in or out changes
/// nothing; the boy is in his room while one of his colliders is inside. OnEnter and OnExit are
/// raised after each of the boy's colliders enters or leaves.
class RoomChecker : public engine::Component, public ParentDestinationSource {
public:
    static void Reflect(engine::TypeBuilder<RoomChecker>& type);

    /// The places its events send a parent to.
    void ListParentDestinations(ParentDestinations& destinations) const override;

    [[nodiscard]] bool InRoom() const { return _inRoom; }

    engine::WiredEvent<> OnEnter;
    engine::WiredEvent<> OnExit;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    [[nodiscard]] static bool IsBoys(const engine::Collider& collider);
    void Trace() const;

    bool _inRoom = false;
    int _boyCollidersInside = 0;
};

}  // namespace game

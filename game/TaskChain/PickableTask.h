#pragma once

#include "engine/core/Ref.h"
#include "engine/events/WiredEvent.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/TaskChain/Task.h"

namespace game {

class PickableSpawner;

/// Done when the boy uses it: the item lying at its spawner goes into the inventory (a locked
/// item stays, the task is done all the same). An item the full inventory refuses stays where it
/// lies and the task keeps running, so the item the chain needs is never lost.
class PickableTask : public Task {
public:
    static void Reflect(engine::TypeBuilder<PickableTask>& type);

    void Construct(Inventory& inventory, Player& player, BotClient& botClient) override;
    void Interact() override;
    void CheckFields(engine::FieldCheck& check) const override;
    /// Its check point and the places its events send a parent to.
    void ListParentDestinations(ParentDestinations& destinations) const override;

    engine::WiredEvent<> OnInteract;
    engine::WiredEvent<> OnStart;

protected:
    void Awake() override;

private:
    engine::Ref<PickableSpawner> _spawner;
};

}  // namespace game

#pragma once

#include "engine/events/WiredEvent.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/TaskChain/Task.h"

namespace game {

/// Done when the boy uses it carrying its required item, which it takes from him. Without the
/// item it says the not-found line and keeps running; while not running it ignores a use.
class TaskItem : public Task {
public:
    static void Reflect(engine::TypeBuilder<TaskItem>& type);

    void Construct(Inventory& inventory, Player& player, BotClient& botClient) override;
    void Interact() override;
    void CheckFields(engine::FieldCheck& check) const override;
    /// Its check point and the places its events send a parent to.
    void ListParentDestinations(ParentDestinations& destinations) const override;

    engine::WiredEvent<> onStart;
    engine::WiredEvent<> onUse;
    engine::WiredEvent<> onNotFound;

protected:
    void Awake() override;
};

}  // namespace game

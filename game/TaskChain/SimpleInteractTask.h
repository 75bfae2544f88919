#pragma once

#include "engine/events/WiredEvent.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/TaskChain/Task.h"

namespace game {

/// Done by any use.
class SimpleInteractTask : public Task {
public:
    static void Reflect(engine::TypeBuilder<SimpleInteractTask>& type);

    void Construct(Inventory& inventory, Player& player, BotClient& botClient) override;
    void Interact() override;
    void CheckFields(engine::FieldCheck& check) const override;
    /// Its check point and the places its events send a parent to.
    void ListParentDestinations(ParentDestinations& destinations) const override;

    engine::WiredEvent<> OnInteract;

protected:
    void Awake() override;
};

}  // namespace game

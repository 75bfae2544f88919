#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/WiredEvent.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/TaskChain/Task.h"

namespace game {

class InteractableLocalization;
class InventoryItem;

/// Done when the boy uses it carrying every item of its list, which he keeps. It says nothing and
/// hands over to its next task at once; done, it ends like the other kinds (not running, OnNext
/// raised, no longer following the continue).
class MultyItemTask : public Task {
public:
    static void Reflect(engine::TypeBuilder<MultyItemTask>& type);

    void Construct(Inventory& inventory, Player& player, BotClient& botClient) override;
    void Interact() override;
    void CheckFields(engine::FieldCheck& check) const override;
    /// The places its event sends a parent to; it calls no parent itself.
    void ListParentDestinations(ParentDestinations& destinations) const override;

    engine::WiredEvent<> OnDone;

protected:
    void Awake() override;

private:
    engine::Ref<InteractableLocalization> _taskMessage;
    std::vector<engine::Ref<InventoryItem>> _requiredItems;
};

}  // namespace game

#pragma once

#include "engine/core/Ref.h"
#include "engine/events/WiredEvent.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/Bots/ParentDestinationSource.h"
#include "game/Interactable/Interactable.h"

namespace game {

class Inventory;
class InventoryItem;

/// A spot that takes one particular item: used while the boy carries it, one copy leaves the
/// inventory and OnFind is invoked (after the inventory changed); without it nothing happens. It
/// stays usable for as many copies as he brings.
class ItemSearcher final : public Interactable, public ParentDestinationSource {
public:
    /// Content fields "_item", "OnFind"; method "Interact".
    static void Reflect(engine::TypeBuilder<ItemSearcher>& type);
    void CheckFields(engine::FieldCheck& check) const override;
    /// The places its event sends a parent to.
    void ListParentDestinations(ParentDestinations& destinations) const override;

    /// Called by the level root when the level's items are made.
    void Construct(Inventory& inventory) { _inventory = &inventory; }
    void Interact() override;

    [[nodiscard]] const engine::Ref<InventoryItem>& Item() const { return _item; }

    engine::WiredEvent<> OnFind;

private:
    engine::Ref<InventoryItem> _item;
    Inventory* _inventory = nullptr;
};

}  // namespace game

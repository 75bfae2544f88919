#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

class Inventory;
class InventoryItem;

/// Takes a fixed list of items out of the inventory once, when level data calls RemoveItems:
/// one copy per entry, in list order, skipping those not held. Later calls do nothing.
class ItemsRemover final : public engine::Component {
public:
    /// Content field "_items"; method "RemoveItems".
    static void Reflect(engine::TypeBuilder<ItemsRemover>& type);
    void CheckFields(engine::FieldCheck& check) const override;

    /// Called by the level root when the level's items are made.
    void Construct(Inventory& inventory) { _inventory = &inventory; }
    void RemoveItems();

    [[nodiscard]] bool CanRemove() const { return _canRemove; }

private:
    std::vector<engine::Ref<InventoryItem>> _items;
    Inventory* _inventory = nullptr;
    bool _canRemove = true;
};

}  // namespace game

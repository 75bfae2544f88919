/*
 * Empties a listed set of items from the inventory a single time. RemoveItems relies on Construct
 * having supplied the inventory, and `_canRemove` blocks further runs.
 */
#include "game/Interactable/ItemsRemover.h"

#include "engine/content/FieldCheck.h"
#include "engine/core/World.h"
#include "game/Inventory/Inventory.h"
#include "game/Inventory/InventoryItem.h"

namespace game {

void ItemsRemover::Reflect(engine::TypeBuilder<ItemsRemover>& type) {
    type.Field("_items", &ItemsRemover::_items).Method("RemoveItems", &ItemsRemover::RemoveItems);
}

void ItemsRemover::CheckFields(engine::FieldCheck& check) const {
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (!check.IsSet(_items[i])) {
            // Passes the index, so the report points at the empty entry.
            check.Error("_items", i, "empty; it removes nothing");
        }
    }
}

void ItemsRemover::RemoveItems() {
    if (!_canRemove) {
        return;
    }
    if (_inventory == nullptr) {
        // Stays armed: the call can be made again once the level root has handed it the inventory.
        GetWorld().Log().Error(Describe() +
                               ": RemoveItems called before the level root gave it the inventory; "
                               "nothing is removed");
        return;
    }
    for (const engine::Ref<InventoryItem>& item : _items) {
        // Empty entries are skipped here, and the rest of the list is still processed. An item
        // listed twice is used twice.
        if (item) {
            _inventory->UseItem(*item);
        }
    }
    // Spent after one pass, even if the list was empty.
    _canRemove = false;
}

}  // namespace game

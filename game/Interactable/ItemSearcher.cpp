/*
 * Trades an item the boy carries for an event. Interact needs both `_item` from the content and
 * the inventory passed to Construct, which has to come before the first use.
 */
#include "game/Interactable/ItemSearcher.h"

#include "engine/content/FieldCheck.h"
#include "engine/core/World.h"
#include "game/Bots/ParentDestinations.h"
#include "game/Inventory/Inventory.h"
#include "game/Inventory/InventoryItem.h"

namespace game {

void ItemSearcher::Reflect(engine::TypeBuilder<ItemSearcher>& type) {
    type.Field("_item", &ItemSearcher::_item)
        .Field("OnFind", &ItemSearcher::OnFind)
        .Method("Interact", &ItemSearcher::Interact);
}

void ItemSearcher::CheckFields(engine::FieldCheck& check) const {
    if (!check.IsSet(_item)) {
        check.Error("_item", "not set, so the spot takes nothing");
    }
}

void ItemSearcher::Interact() {
    // Guards both pointers that the lines below dereference. When both are missing, the message
    // names `_item`.
    if (_inventory == nullptr || !_item) {
        GetWorld().Log().Error(Describe() +
                               (_item ? ": used before the level root gave it the inventory"
                                      : ": _item is not set, so the spot takes nothing") +
                               "; nothing happens");
        return;
    }
    // Not carrying the item is normal play, so nothing is logged and OnFind stays silent.
    if (!_inventory->HasItem(_item->_id)) {
        return;
    }
    _inventory->UseItem(*_item);
    OnFind.Invoke();
}

// Hands over the calls wired to OnFind, with this spot as their source.
void ItemSearcher::ListParentDestinations(ParentDestinations& destinations) const {
    destinations.AddSpawnerCalls(OnFind.PersistentCalls(), *this);
}

}  // namespace game

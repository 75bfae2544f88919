/*
 * Moves a level item into the inventory. Construct supplies the inventory, item and message
 * shower, and Take then checks the lock, the setup and the inventory in that order before it
 * changes the object.
 */
#include "game/Interactable/Pickable.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Inventory/Inventory.h"
#include "game/Inventory/InventoryItem.h"
#include "game/Messages/MessageShower.h"

namespace game {

void Pickable::Reflect(engine::TypeBuilder<Pickable>& type) {
    type.Field("_canUse", &Pickable::_canUse)
        .Field("_canNotUse", &Pickable::_canNotUse)
        .Method("Interact", &Pickable::Interact)
        .Method("SetCanUse", &Pickable::SetCanUse);
}

void Pickable::Construct(Inventory& inventory, const engine::Ref<InventoryItem>& item,
                         MessageShower* messageShower) {
    _inventory = &inventory;
    _item = item;
    _messageShower = engine::Ref<MessageShower>(messageShower);
    // Id and icon are copied now; without an item they become NoItemId and an empty string.
    _id = item ? item->_id : InventoryItem::NoItemId;
    _itemSprite = item ? item->_icon : std::string();
}

Pickable::TakeResult Pickable::Take() {
    if (!_canUse) {
        // Lacking a shower or a line, a locked item still returns Locked, only silently.
        if (_messageShower && _canNotUse) {
            _messageShower->ShowMessage(*_canNotUse);
        }
        return TakeResult::Locked;
    }
    if (_inventory == nullptr || !_item) {
        GetWorld().Log().Error(Describe() + ": used before its spawner built it; nothing is taken");
        // Refused therefore does not always mean a full inventory.
        return TakeResult::Refused;
    }
    if (!_inventory->PutItem(*_item)) {
        return TakeResult::Refused;
    }
    // Deactivated before the event, so OnTake handlers already find the object inactive.
    GetGameObject().SetActive(false);
    OnTake.Raise();
    return TakeResult::Taken;
}

}  // namespace game

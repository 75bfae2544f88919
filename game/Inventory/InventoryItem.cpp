/*
 * Binds an item's content fields and reports an item with the reserved id or without a name.
 */
#include "game/Inventory/InventoryItem.h"

#include "engine/reflect/FieldReadContext.h"

namespace game {

void InventoryItem::Reflect(engine::TypeBuilder<InventoryItem>& type) {
    type.Field("_id", &InventoryItem::_id)
        .Field("_localization", &InventoryItem::_localization)
        .Field("_icon", &InventoryItem::_icon);
}

void InventoryItem::CheckFields(engine::FieldReadContext& context) const {
    // An item with this id would match empty cells when InventoryView::UseItem looks for the cell
    // to clear.
    if (_id == NoItemId) {
        auto step = context.Enter("_id");
        context.Error("-1 is the id of an empty item bar cell; give the item another id");
    }
    if (!_localization) {
        auto step = context.Enter("_localization");
        context.Error("the item needs its name (an InteractableLocalization)");
    }
}

}  // namespace game

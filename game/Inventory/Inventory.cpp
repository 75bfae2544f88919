/*
 * Holds the carried ids and announces each put, refusal and use. The list is changed before the
 * event is raised, so a listener that calls HasItem or IsFull already sees the new state.
 */
#include "game/Inventory/Inventory.h"

#include <algorithm>
#include <string>

#include "engine/trace/Trace.h"
#include "game/Inventory/InventoryItem.h"

namespace game {

bool Inventory::PutItem(const InventoryItem& item) {
    if (IsFull()) {
        Trace("refused", item);
        onFill.Raise();
        return false;
    }
    _items.push_back(item._id);
    Trace("put", item);
    onPut.Raise(item);
    return true;
}

void Inventory::UseItem(const InventoryItem& item) {
    const auto held = std::find(_items.begin(), _items.end(), item._id);
    if (held == _items.end()) {
        return;
    }
    // Only the copy found goes: with 4, 7, 4 held, using 4 leaves 7, 4.
    _items.erase(held);
    Trace("used", item);
    onUse.Raise(item);
}

bool Inventory::HasItem(int itemId) const {
    return std::find(_items.begin(), _items.end(), itemId) != _items.end();
}

void Inventory::Trace(const char* what, const InventoryItem& item) const {
    if (_trace != nullptr) {
        _trace->Emit("inventory",
                     std::string(what) + " \"" + item.Name() + "\" (" + std::to_string(item._id) + ")");
    }
}

}  // namespace game

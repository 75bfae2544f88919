#pragma once

#include <memory>
#include <vector>

#include "engine/events/Event.h"

namespace engine {
class Trace;
}

namespace game {

class InventoryItem;

/// What the boy carries: at most InventorySize item ids, in the order they were put, the same id
/// possibly more than once. One per level; every change is announced by an event, raised before
/// the call returns. With a trace it writes `inventory put|refused|used "item" (id)` lines.
class Inventory {
public:
    static constexpr int InventorySize = 5;

    explicit Inventory(engine::Trace* trace = nullptr) : _trace(trace) {}

    /// Adds the item's id, or, with InventorySize ids held, refuses it and raises onFill. Returns
    /// whether the item was taken (callers that must not lose a refused item look at it).
    bool PutItem(const InventoryItem& item);
    /// Removes the first copy of the item's id and raises onUse; nothing when it is not held.
    void UseItem(const InventoryItem& item);
    [[nodiscard]] bool HasItem(int itemId) const;
    [[nodiscard]] bool IsFull() const { return _items.size() >= static_cast<std::size_t>(InventorySize); }

    /// Expires when the inventory is destroyed: a listener that may outlive it (an item bar whose
    /// scene is torn down in any order) checks it before removing its subscriptions.
    [[nodiscard]] std::weak_ptr<const void> Life() const { return _life; }

    engine::Event<> onFill;
    engine::Event<const InventoryItem&> onPut;
    engine::Event<const InventoryItem&> onUse;

private:
    void Trace(const char* what, const InventoryItem& item) const;

    engine::Trace* _trace;
    std::vector<int> _items;
    std::shared_ptr<const void> _life = std::make_shared<int>(0);
};

}  // namespace game

#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/Interactable/Interactable.h"

namespace game {

class Inventory;
class InventoryItem;
class MessageData;
class MessageShower;

/// An item lying in the level. Using it puts its item into the inventory and takes it out of the
/// world; while it is locked (`CanUse` off) it only says its can-not-use line. An item the full
/// inventory refuses stays where it lies, so it is never lost.
class Pickable : public Interactable {
public:
    enum class TakeResult { Taken, Locked, Refused };

    static void Reflect(engine::TypeBuilder<Pickable>& type);

    /// Called once by the item spawner right after it built the item.
    void Construct(Inventory& inventory, const engine::Ref<InventoryItem>& item,
                   MessageShower* messageShower);
    void Interact() override { Take(); }
    /// Interact, telling what happened: taken (object deactivated, OnTake raised), locked (the
    /// can-not-use line said) or refused by a full inventory (nothing changes).
    TakeResult Take();

    [[nodiscard]] bool CanUse() const { return _canUse; }
    void SetCanUse(bool canUse) { _canUse = canUse; }
    [[nodiscard]] int Id() const { return _id; }
    [[nodiscard]] const std::string& ItemSprite() const { return _itemSprite; }
    [[nodiscard]] const engine::Ref<InventoryItem>& Item() const { return _item; }

    engine::Event<> OnTake;

private:
    bool _canUse = true;
    engine::Ref<MessageData> _canNotUse;
    engine::Ref<InventoryItem> _item;
    Inventory* _inventory = nullptr;
    engine::Ref<MessageShower> _messageShower;
    int _id = 0;
    std::string _itemSprite;
};

}  // namespace game

/*
 * Keeps a row of cells in step with the inventory by listening to its events. Construct makes the
 * cells first and subscribes afterwards, so the first event finds the row ready. PutToInventory
 * and UseItem then change at most one cell, trace the row if they did, and play a sound. In the
 * other direction, a clicked cell calls SetActiveCell to clear the old highlight and set the
 * label.
 */
#include "game/Inventory/InventoryView.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentManager.h"
#include "engine/content/FieldCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/TextLabel.h"
#include "game/Inventory/Inventory.h"
#include "game/Inventory/InventoryCell.h"
#include "game/Inventory/InventoryItem.h"

namespace game {

void InventoryView::Reflect(engine::TypeBuilder<InventoryView>& type) {
    type.Field("_cellTemplate", &InventoryView::_cellTemplate)
        .Field("_itemsGroup", &InventoryView::_itemsGroup)
        .Field("_activeItemText", &InventoryView::_activeItemText)
        .Field("_audioSource", &InventoryView::_audioSource)
        .Field("_take", &InventoryView::_take)
        .Field("_drop", &InventoryView::_drop);
}

void InventoryView::Construct(Inventory& inventory) {
    // A second pass would append another row of cells and subscribe the same handlers again.
    if (_inventory != nullptr) {
        GetWorld().Log().Error(Describe() + ": constructed twice; the second call is ignored");
        return;
    }
    _inventory = &inventory;
    _inventoryLife = inventory.Life();
    FillInventoryCells();
    _inventory->onPut.Add(this, &InventoryView::PutToInventory);
    _inventory->onUse.Add(this, &InventoryView::UseItem);
    _inventory->onFill.Add(this, &InventoryView::ShowFillMessage);
    TraceBar();
}

void InventoryView::OnDestroy() {
    // The bare pointer cannot tell that the inventory is gone, but the weak pointer can. Once it
    // has expired, the events have gone with their owner and there is nothing to unsubscribe from.
    if (_inventory == nullptr || _inventoryLife.expired()) {
        return;
    }
    _inventory->onPut.Remove(this, &InventoryView::PutToInventory);
    _inventory->onUse.Remove(this, &InventoryView::UseItem);
    _inventory->onFill.Remove(this, &InventoryView::ShowFillMessage);
    _inventory = nullptr;
}

void InventoryView::SetActiveCell(const std::string& itemName) {
    // The bar does not remember which cell is selected, so it turns off all of them. An empty name
    // blanks the label.
    for (const engine::Ref<InventoryCell>& cell : _cells) {
        if (cell) {
            cell->Deactivate();
        }
    }
    if (_activeItemText) {
        _activeItemText->SetText(itemName);
    }
}

void InventoryView::CheckFields(engine::FieldCheck& check) const {
    if (_cellTemplate.Empty()) {
        check.Error("_cellTemplate", "not set, so the item bar has no cells");
    }
    if (!check.IsSet(_itemsGroup)) {
        check.Error("_itemsGroup", "not set, so the item bar has no cells");
    }
}

void InventoryView::FillInventoryCells() {
    engine::World& world = GetWorld();
    auto* content = world.FindModule<engine::ContentManager>();
    if (!_itemsGroup || _cellTemplate.Empty() || content == nullptr) {
        world.Log().Error(Describe() + ": " +
                          (!_itemsGroup            ? std::string("_itemsGroup is not set")
                           : _cellTemplate.Empty() ? std::string("_cellTemplate is not set")
                                                   : std::string("no content manager")) +
                          ", so the item bar has no cells");
        return;
    }
    const engine::Template* cellTemplate = content->LoadTemplate(_cellTemplate.Path());
    if (cellTemplate == nullptr) {
        world.Log().Error(Describe() + ": " + _cellTemplate.Path() +
                          " did not load, so the item bar has no cells");
        return;
    }
    for (int i = 0; i < Inventory::InventorySize; ++i) {
        InventoryCell* cell = InventoryCell::Create(*content, *cellTemplate, _itemsGroup->GetTransform());
        if (cell == nullptr) {
            return;  // logged; every copy would fail the same way
        }
        cell->SetValues(*this);
        // Cells are stored in the order they are made, and the searches in PutToInventory and
        // UseItem rely on it to find the leftmost match.
        _cells.emplace_back(cell);
    }
}

void InventoryView::PutToInventory(const InventoryItem& item) {
    // Items never shift along the row, so its order can differ from the inventory's. With a, b, c
    // shown, using a and then putting d shows d, b, c, while the inventory holds b, c, d.
    for (const engine::Ref<InventoryCell>& cell : _cells) {
        if (cell && cell->IsEmpty()) {
            cell->PutItem(item);
            TraceBar();
            break;
        }
    }
    // Outside the loop, so the sound plays even when the bar has no cell to fill.
    PlayOneShot(_take);
}

void InventoryView::UseItem(const InventoryItem& item) {
    for (const engine::Ref<InventoryCell>& cell : _cells) {
        // Of several cells with the same id only the leftmost is emptied, just as the inventory
        // drops only its first copy.
        if (cell && cell->ItemId() == item._id) {
            cell->RemoveItem();
            TraceBar();
            break;
        }
    }
    PlayOneShot(_drop);
}

void InventoryView::ShowFillMessage() {
    GetWorld().Log().Log("Inventory is fill");
}

void InventoryView::PlayOneShot(const engine::Ref<engine::AudioClip>& clip) {
    // Sound is optional: without a source or a clip the bar works on in silence.
    if (_audioSource && clip) {
        _audioSource->PlayOneShot(clip);
    }
}

void InventoryView::TraceBar() const {
    std::string bar;
    for (const engine::Ref<InventoryCell>& cell : _cells) {
        if (!bar.empty()) {
            bar += ',';
        }
        // A cell that is empty or gone still writes `-`, so an entry's place in the line is its
        // cell's place in the row.
        bar += cell && !cell->IsEmpty() ? cell->Item()->Name() : std::string("-");
    }
    GetWorld().GetTrace().Emit("inventory", "bar " + bar);
}

}  // namespace game

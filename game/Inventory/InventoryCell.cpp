/*
 * Makes, fills, empties and highlights a single cell of the item bar. Create copies the template,
 * and SetValues must follow it, since a cell reacts to clicks only once that call has added the
 * button's listener. The frame's enabled state is itself the record of the selection, with no
 * second flag to keep in step. A click goes through the bar's SetActiveCell, which lets one cell's
 * selection clear the others.
 */
#include "game/Inventory/InventoryCell.h"

#include <glm/vec3.hpp>

#include "engine/content/ContentManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Infrastructure/Entry.h"
#include "game/Inventory/InventoryItem.h"
#include "game/Inventory/InventoryView.h"
#include "game/Localization/LocalizationService.h"

namespace game {

void InventoryCell::Reflect(engine::TypeBuilder<InventoryCell>& type) {
    type.Field("_icon", &InventoryCell::_icon)
        .Field("_frame", &InventoryCell::_frame)
        .Field("_cellButton", &InventoryCell::_cellButton);
}

InventoryCell* InventoryCell::Create(engine::ContentManager& content, const engine::Template& cellTemplate,
                                     engine::Transform& parent) {
    engine::GameObject* copy = content.Instantiate(cellTemplate, parent);
    if (copy == nullptr) {
        return nullptr;  // the content manager has logged why
    }
    auto* cell = copy->GetComponent<InventoryCell>();
    if (cell == nullptr) {
        engine::World& world = parent.GetGameObject().GetWorld();
        world.Log().Error(cellTemplate.Path() +
                          ": the item bar's cell template has no InventoryCell on its root "
                          "object, so the bar has no cells");
        // The copy already hangs under the parent, so without this an object that is no cell would
        // stay in the row.
        world.Destroy(*copy);
        return nullptr;
    }
    engine::Transform& transform = copy->GetTransform();
    transform.SetLocalPosition(glm::vec3(0.f));
    transform.SetLocalScale(glm::vec3(1.f));
    copy->SetActive(true);
    return cell;
}

void InventoryCell::SetValues(InventoryView& inventoryView) {
    _inventoryView = engine::Ref<InventoryView>(inventoryView);
    // Only the first unset field is named: with `_icon` and `_frame` both unset, the log says
    // `_icon`. The cell carries on with the parts it has.
    if (!_icon || !_frame || !_cellButton) {
        GetWorld().Log().Error(Describe() + ": " +
                               (!_icon    ? "_icon"
                                : !_frame ? "_frame"
                                          : "_cellButton") +
                               " is not set; the cell template needs its icon, frame and button");
    }
    if (_cellButton) {
        _cellButton->OnClick().AddListener(this, &InventoryCell::Activate);
        _listening = true;
    }
}

void InventoryCell::OnDestroy() {
    // `_listening` stays false when SetValues never ran or found no button, so only a listener
    // that was added is removed.
    if (_listening && _cellButton) {
        _cellButton->OnClick().RemoveListener(this, &InventoryCell::Activate);
    }
}

void InventoryCell::PutItem(const InventoryItem& item) {
    _item = engine::Ref<const InventoryItem>(item);
    if (_icon) {
        _icon->SetEnabled(true);
        _icon->SetSprite(item._icon);
    }
}

void InventoryCell::RemoveItem() {
    _item = nullptr;
    if (_icon) {
        _icon->SetEnabled(false);
    }
    if (_inventoryView) {
        _inventoryView->SetActiveCell("");
    }
    // The bar's SetActiveCell turns off the frames of the cells it lists; this call also covers a
    // cell whose bar is unset or gone.
    Deactivate();
}

void InventoryCell::Deactivate() {
    if (_frame) {
        _frame->SetEnabled(false);
    }
}

int InventoryCell::ItemId() const {
    return _item ? _item->_id : InventoryItem::NoItemId;
}

bool InventoryCell::IsSelected() const {
    return _frame && _frame->Enabled();
}

void InventoryCell::Activate() {
    if (!_inventoryView) {
        return;
    }
    if (IsSelected()) {
        Deactivate();
        _inventoryView->SetActiveCell("");
        return;
    }
    // This must come before the frame is enabled, because SetActiveCell turns off every listed
    // cell's frame, this one's included. An empty cell can be selected too; its name is then an
    // empty text.
    _inventoryView->SetActiveCell(ItemName());
    if (_frame) {
        _frame->SetEnabled(true);
    }
}

std::string InventoryCell::ItemName() const {
    if (IsEmpty() || !_item->_localization) {
        return {};
    }
    // Read at the click only: a later change of language shows at the next click.
    const Language language =
        Entry::Instance ? Entry::Instance->GetLocalizationService().Current() : Language::English;
    return _item->_localization->Text(language, GetWorld().Log());
}

}  // namespace game

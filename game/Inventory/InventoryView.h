#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class AudioClip;
class AudioSource;
class RowLayout;
class TextLabel;
}  // namespace engine

namespace game {

class Inventory;
class InventoryCell;
class InventoryItem;

/// The item bar: a row of Inventory::InventorySize cells that mirrors the inventory. A put fills
/// the leftmost empty cell and plays the take sound; a use empties the leftmost cell holding that
/// id, clears the selection and plays the drop sound; a refused put only writes "Inventory is fill"
/// to the debug log. A click on a cell selects it and shows the item's name (see InventoryCell);
/// nothing in the game reads the selection.
/// Trace (channel "inventory"): `bar key,-,-,-,-` (each cell's item asset, `-` for empty) once the
/// cells are made and after each change of a cell.
class InventoryView final : public engine::Component {
public:
    /// Content fields "_cellTemplate" (a template whose root carries an InventoryCell),
    /// "_itemsGroup", "_activeItemText", "_audioSource", "_take", "_drop".
    static void Reflect(engine::TypeBuilder<InventoryView>& type);
    void CheckFields(engine::FieldCheck& check) const override;

    /// Called once by the player's construction: makes the cells under `_itemsGroup`, then follows
    /// `inventory`'s onPut, onUse and onFill until the bar or the inventory is destroyed.
    void Construct(Inventory& inventory);
    /// Turns every cell's highlight off and shows `itemName` in the label.
    void SetActiveCell(const std::string& itemName);

    /// The cells in row order; empty before Construct. Valid until the bar is destroyed.
    [[nodiscard]] const std::vector<engine::Ref<InventoryCell>>& Cells() const { return _cells; }

protected:
    void OnDestroy() override;

private:
    void FillInventoryCells();
    void PutToInventory(const InventoryItem& item);
    void UseItem(const InventoryItem& item);
    void ShowFillMessage();
    void PlayOneShot(const engine::Ref<engine::AudioClip>& clip);
    void TraceBar() const;

    engine::TemplateRef _cellTemplate;
    engine::Ref<engine::RowLayout> _itemsGroup;
    engine::Ref<engine::TextLabel> _activeItemText;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::AudioClip> _take;
    engine::Ref<engine::AudioClip> _drop;
    Inventory* _inventory = nullptr;
    std::weak_ptr<const void> _inventoryLife;  // the bar and the inventory may go in either order
    std::vector<engine::Ref<InventoryCell>> _cells;
};

}  // namespace game

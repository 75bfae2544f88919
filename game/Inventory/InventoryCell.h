#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Button;
class ContentManager;
class Image;
class Template;
class Transform;
}  // namespace engine

namespace game {

class InventoryItem;
class InventoryView;

/// One cell of the item bar: shows its item's icon (the icon image is enabled exactly while it
/// holds one) and a highlight frame (enabled while it is the selected cell). A click selects it and
/// shows the item's name in the current language, looked up at the click; a click on the selected
/// cell clears the selection. The cell template starts with both images disabled.
class InventoryCell final : public engine::Component {
public:
    /// Content fields "_icon", "_frame", "_cellButton".
    static void Reflect(engine::TypeBuilder<InventoryCell>& type);

    /// A copy of `cellTemplate` under `parent`, at its origin with scale one, active; its root's
    /// InventoryCell, or nullptr (logged, and the copy destroyed) when the root has none.
    static InventoryCell* Create(engine::ContentManager& content, const engine::Template& cellTemplate,
                                 engine::Transform& parent);

    /// Remembers the bar and listens to the cell's button.
    void SetValues(InventoryView& inventoryView);
    void PutItem(const InventoryItem& item);
    /// Empties the cell and clears the bar's selection and label.
    void RemoveItem();
    /// Turns the highlight off.
    void Deactivate();

    [[nodiscard]] bool IsEmpty() const { return !_item; }
    /// The held item's id, or InventoryItem::NoItemId while empty.
    [[nodiscard]] int ItemId() const;
    /// The held item; empty while the cell is empty.
    [[nodiscard]] const engine::Ref<const InventoryItem>& Item() const { return _item; }
    /// Whether this is the selected cell (its frame is on).
    [[nodiscard]] bool IsSelected() const;

protected:
    void OnDestroy() override;

private:
    void Activate();
    [[nodiscard]] std::string ItemName() const;

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _frame;
    engine::Ref<engine::Button> _cellButton;
    engine::Ref<InventoryView> _inventoryView;
    engine::Ref<const InventoryItem> _item;
    bool _listening = false;
};

}  // namespace game

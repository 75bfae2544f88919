#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/Spawners/Spawner.h"

namespace game {

class InventoryItem;
class Pickable;

/// Builds one pickable item from its template, as a child standing at the spawner, and is the
/// level's handle on it: level events show it (`ShowItem`) and unlock it (`ActivateItem`). Either
/// call made before the item is built is kept and applied when it is built.
/// Traces (channel "item"): `"key" built at "Spawner"` (with `, hidden` when built hidden),
/// `"key" shown`, `"key" usable`.
class PickableSpawner final : public Spawner {
public:
    static void Reflect(engine::TypeBuilder<PickableSpawner>& type);
    void CheckFields(engine::FieldCheck& check) const override;

    void ShowItem();
    void ActivateItem();

    /// The built item; empty until the load has completed.
    [[nodiscard]] const engine::Ref<game::Pickable>& Pickable() const { return _pickable; }
    [[nodiscard]] const engine::Ref<InventoryItem>& Item() const { return _item; }

protected:
    void Complete(const engine::Template& loaded) override;

private:
    void Trace(const std::string& what) const;

    engine::Ref<InventoryItem> _item;
    bool _isShown = true;
    bool _activatePending = false;
    engine::Ref<game::Pickable> _pickable;
};

}  // namespace game

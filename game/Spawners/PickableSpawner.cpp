/*
 * Builds an item from its template and applies show and unlock requests whether they come before
 * or after the load completes. While _pickable is empty, ShowItem and ActivateItem only record the
 * wish in _isShown and _activatePending; Complete reads both after wiring the item to the
 * inventory. Afterwards the two calls act on the item directly.
 */
#include "game/Spawners/PickableSpawner.h"

#include "engine/content/ContentManager.h"
#include "engine/content/FieldCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Interactable/Pickable.h"
#include "game/Inventory/InventoryItem.h"
#include "game/Messages/MessageShower.h"

namespace game {

void PickableSpawner::Reflect(engine::TypeBuilder<PickableSpawner>& type) {
    ReflectBase(type);
    type.Field("_item", &PickableSpawner::_item)
        .Field("_isShown", &PickableSpawner::_isShown)
        .Method("ShowItem", &PickableSpawner::ShowItem)
        .Method("ActivateItem", &PickableSpawner::ActivateItem);
}

void PickableSpawner::CheckFields(engine::FieldCheck& check) const {
    Spawner::CheckFields(check);
    if (!check.IsSet(_item)) {
        check.Error("_item", "not set; the item built takes nothing into the inventory");
    }
    if (!check.TemplateRootHas<game::Pickable>(_assetToSpawn)) {
        check.Error("_assetToSpawn", _assetToSpawn.Path() + " has no Pickable on its root object");
    }
}

void PickableSpawner::Complete(const engine::Template& loaded) {
    engine::World& world = GetWorld();
    if (_inventory == nullptr) {
        world.Log().Error(Describe() + ": spawned without an inventory; nothing is built");
        return;
    }
    engine::GameObject* copy =
        world.FindModule<engine::ContentManager>()->Instantiate(loaded, GetTransform());
    _pickable = engine::Ref<game::Pickable>(copy->GetComponent<game::Pickable>());
    if (!_pickable) {
        world.Log().Error(Describe() + ": " + _assetToSpawn.Path() + " has no Pickable on its root object");
        return;
    }
    // Construct comes before hiding and unlocking, so both act on a wired item. If _isShown was
    // false and ShowItem came during the load, the flag is true by now: the trace has no ",
    // hidden" and no separate "shown" follows.
    _pickable->Construct(*_inventory, _item, _messageShower.Get());
    Trace("built at \"" + GetGameObject().Name() + "\"" + (_isShown ? "" : ", hidden"));
    if (!_isShown) {
        copy->SetActive(false);
    }
    // _pickable is set by now, so this call takes the direct path and traces "usable" after "built
    // at".
    if (_activatePending) {
        ActivateItem();
    }
}

void PickableSpawner::ShowItem() {
    if (!_pickable) {
        _isShown = true;  // applied when the item is built
        return;
    }
    _pickable->GetGameObject().SetActive(true);
    Trace("shown");
}

void PickableSpawner::ActivateItem() {
    if (!_pickable) {
        _activatePending = true;
        return;
    }
    _pickable->SetCanUse(true);
    Trace("usable");
}

// A spawner without _item is traced as "?", so no name is read from an empty Ref.
void PickableSpawner::Trace(const std::string& what) const {
    GetWorld().GetTrace().Emit("item", "\"" + (_item ? _item->Name() : std::string("?")) + "\" " + what);
}

}  // namespace game

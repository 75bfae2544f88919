/*
 * Runs the template load shared by the concrete spawners and turns its result into one virtual
 * call: Complete with the template, or LoadFailed when there is nothing to build from. A spawner
 * destroyed meanwhile gets neither. The base does not run onComplete itself; a subclass that needs
 * it calls it from Complete.
 */
#include "game/Spawners/Spawner.h"

#include "engine/content/ContentManager.h"
#include "engine/content/FieldCheck.h"
#include "engine/core/World.h"
#include "game/Messages/MessageShower.h"

namespace game {

void Spawner::CheckFields(engine::FieldCheck& check) const {
    if (_assetToSpawn.Empty()) {
        check.Error("_assetToSpawn", "not set; nothing is built");
    }
}

void Spawner::Spawn(Inventory* inventory, std::function<void()> onComplete_, MessageShower* messageShower) {
    // Stored before the load starts, since Complete and LoadFailed may read them.
    _inventory = inventory;
    _messageShower = engine::Ref<MessageShower>(messageShower);
    onComplete = std::move(onComplete_);
    engine::World& world = GetWorld();
    auto* content = world.FindModule<engine::ContentManager>();
    if (content == nullptr || _assetToSpawn.Empty()) {
        world.Log().Error(Describe() + ": " +
                          (content == nullptr ? "no content manager" : "_assetToSpawn is not set") +
                          "; nothing is built");
        // Here LoadFailed runs inside Spawn, before the caller gets control back; after a failed
        // load it runs from the callback.
        LoadFailed();
        return;
    }
    engine::Ref<Spawner> self(this);
    content->LoadTemplateAsync(_assetToSpawn.Path(), [self, &world](const engine::Template* loaded) {
        if (!self) {
            return;  // destroyed while loading: its level is gone
        }
        if (loaded == nullptr) {
            world.Log().Error(self->Describe() + ": " + self->_assetToSpawn.Path() +
                              " did not load; nothing is built");
            self->LoadFailed();
            return;
        }
        self->Complete(*loaded);
    });
}

}  // namespace game

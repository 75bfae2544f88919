#pragma once

#include <functional>

#include "engine/content/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Template;
}

namespace game {

class Inventory;
class MessageShower;

/// A placeholder in a level for something built at run time from an object template (an item,
/// the boy, a parent). Spawn starts an asynchronous load; the concrete spawner builds the copy in
/// Complete. A spawner destroyed before its load completes builds nothing.
class Spawner : public engine::Component {
public:
    /// Stores the collaborators (any may be absent) and starts loading `_assetToSpawn`.
    void Spawn(Inventory* inventory, std::function<void()> onComplete, MessageShower* messageShower);

    [[nodiscard]] const engine::TemplateRef& AssetToSpawn() const { return _assetToSpawn; }

    /// A spawner needs something to spawn.
    void CheckFields(engine::FieldCheck& check) const override;

protected:
    Spawner() = default;

    /// Content field "_assetToSpawn", for the concrete spawners' Reflect.
    template <class T>
    static void ReflectBase(engine::TypeBuilder<T>& type) {
        type.Field("_assetToSpawn", static_cast<engine::TemplateRef T::*>(&Spawner::_assetToSpawn));
    }

    /// Builds the object from the loaded template (never null: a failed load is reported and
    /// builds nothing).
    virtual void Complete(const engine::Template& loaded) = 0;
    /// Runs after a spawn that builds nothing (no template set, or it did not load) has been
    /// logged; a spawner whose level cannot go on without its object recovers here.
    virtual void LoadFailed() {}

    engine::TemplateRef _assetToSpawn;
    Inventory* _inventory = nullptr;
    engine::Ref<MessageShower> _messageShower;
    std::function<void()> onComplete;
};

}  // namespace game

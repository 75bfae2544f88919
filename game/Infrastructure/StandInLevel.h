#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/WiredEvent.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/Level/LevelRoot.h"

namespace game {

class BotClient;
class Inventory;
class ItemSearcher;
class ItemsRemover;
class PickableSpawner;
class Player;
class Prompts;
class StandInParents;
class TaskItem;

/// Holds the place of a level root in a test scene whose boy and parents are placed in the scene
/// rather than spawned. When it starts it assembles the level in the root's order: the inventory,
/// the boy's construction, the bot client (the stand-in parents', or an empty one), the items,
/// the curtain lifted, `onStart`, and the first task `_firstTaskDelay` seconds later. Without a first task
/// the scene is a plain playground. Traces `level start` and, on victory, `level won`.
class StandInLevel : public LevelRoot {
public:
    static void Reflect(engine::TypeBuilder<StandInLevel>& type);
    void CheckFields(engine::FieldCheck& check) const override;

    StandInLevel();
    ~StandInLevel() override;

    /// The level's inventory, made at Start; nullptr before.
    [[nodiscard]] Inventory* GetInventory() const { return _inventory.get(); }
    /// The boy placed in the scene.
    [[nodiscard]] Player* LevelPlayer() const override;

    /// Raised at the end of Start: the scene's own set-up (a greeting, a test's first step).
    engine::WiredEvent<> onStart;
    /// Raised with the boy's victory (the real root stops the level music here).
    engine::WiredEvent<> onVictory;

protected:
    void Start() override;

private:
    void StartGameplay();

    engine::Ref<Player> _player;
    engine::Ref<StandInParents> _parents;
    engine::Ref<Prompts> _prompts;
    std::vector<engine::Ref<PickableSpawner>> _itemSpawners;
    std::vector<engine::Ref<ItemSearcher>> _itemSearchers;
    engine::Ref<ItemsRemover> _itemsRemover;
    engine::Ref<TaskItem> _firstTask;
    float _firstTaskDelay = 0.f;

    std::unique_ptr<Inventory> _inventory;
    std::unique_ptr<BotClient> _ownClient;  // when the scene has no stand-in parents
    BotClient* _botClient = nullptr;
};

}  // namespace game

#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/Level/LevelRoot.h"
#include "game/Messages/SpeakerType.h"

namespace game {

class Bot;
class BotClient;
class BotSpawner;
class Inventory;
class ItemSearcher;
class ItemsRemover;
class PickableSpawner;
class Player;
class PlayerSpawner;
class RoomChecker;
class TaskItem;

/// The level root: assembles the level when its scene starts and owns the level's inventory and
/// bot client. Order: the inventory, then the boy's load; once he is built the bot client, the
/// items (then the remover and the searchers), the parents, the curtain lifted, and the first
/// task `_firstTaskDelay` seconds of scaled time later. Nothing waits for the item and parent
/// loads; they arrive whenever they complete, each parent then registered in the bot client.
/// At its start it checks that the scene's navigation mesh reaches every place a parent is sent
/// to (NavMeshCoverage), when the level has a parent.
/// Traces (channel "level"): `start`, `navigation covers N of M parent places`, `player built`, `items
/// spawned N`, `parents spawned N`, `parent "NAME" registered`, `first task in S s`, `first task "NAME"`.
class Gameplay : public LevelRoot {
public:
    static void Reflect(engine::TypeBuilder<Gameplay>& type);

    Gameplay();
    ~Gameplay() override;

    /// The boy; empty until he is built.
    [[nodiscard]] const engine::Ref<game::Player>& Player() const { return _player; }
    [[nodiscard]] game::Player* LevelPlayer() const override { return _player.Get(); }
    /// The level's inventory, made at Start; nullptr before.
    [[nodiscard]] Inventory* GetInventory() const { return _inventory.get(); }
    /// The bot client, made once the boy exists; nullptr before.
    [[nodiscard]] BotClient* GetBotClient() const { return _botClient.get(); }

    /// What the level cannot start or run without: the boy's spawner, the first task, the item
    /// remover, every list entry, and the room checker wherever a parent is built.
    void CheckFields(engine::FieldCheck& check) const override;

protected:
    void Start() override;

private:
    /// Logs each place a parent is sent to that the navigation mesh misses.
    void CheckNavigation() const;
    void OnPlayer();
    void CreateItems();
    void CreateBots();
    void RegisterParent(Bot& bot, SpeakerType speakerType);
    void StartGameplay();
    void Trace(const std::string& what) const;

    engine::Ref<PlayerSpawner> _playerSpawner;
    std::vector<engine::Ref<PickableSpawner>> _itemSpawners;
    engine::Ref<BotSpawner> _momSpawner;
    engine::Ref<BotSpawner> _dadSpawner;
    float _firstTaskDelay = 0.f;
    engine::Ref<TaskItem> _firstTask;
    engine::Ref<ItemsRemover> _itemsRemover;
    engine::Ref<RoomChecker> _roomChecker;
    std::vector<engine::Ref<ItemSearcher>> _itemSearchers;
    std::unique_ptr<Inventory> _inventory;
    std::unique_ptr<BotClient> _botClient;
    engine::Ref<game::Player> _player;
};

}  // namespace game

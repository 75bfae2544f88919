/*
 * Assembles a test level from objects already placed in the scene. Start creates the inventory,
 * hands it to the boy, the spawners, the remover and the searchers, and settles which bot client
 * to use. It then lifts the curtain, raises onStart and schedules StartGameplay, which gives the
 * first task the same inventory, boy and client. The level owns the inventory and lends it out by
 * pointer or reference, so it has to exist before any of those calls.
 */
#include "game/Infrastructure/StandInLevel.h"

#include "engine/content/FieldCheck.h"
#include "engine/core/World.h"
#include "engine/reflect/FieldRange.h"
#include "game/Bots/BotClient.h"
#include "game/Infrastructure/Entry.h"
#include "game/Infrastructure/SceneLoader.h"
#include "game/Infrastructure/StandInParents.h"
#include "game/Interactable/ItemSearcher.h"
#include "game/Interactable/ItemsRemover.h"
#include "game/Inventory/Inventory.h"
#include "game/Player/Player.h"
#include "game/Spawners/PickableSpawner.h"
#include "game/TaskChain/Prompts.h"
#include "game/TaskChain/TaskItem.h"

namespace game {

void StandInLevel::Reflect(engine::TypeBuilder<StandInLevel>& type) {
    type.Field("_player", &StandInLevel::_player)
        .Field("_parents", &StandInLevel::_parents)
        .Field("_prompts", &StandInLevel::_prompts)
        .Field("_itemSpawners", &StandInLevel::_itemSpawners)
        .Field("_itemSearchers", &StandInLevel::_itemSearchers)
        .Field("_itemsRemover", &StandInLevel::_itemsRemover)
        .Field("_firstTask", &StandInLevel::_firstTask)
        .Field("_firstTaskDelay", &StandInLevel::_firstTaskDelay, engine::FieldRange::AtLeast(0.f))
        .Field("onStart", &StandInLevel::onStart)
        .Field("onVictory", &StandInLevel::onVictory)
        .Method("StartGameplay", &StandInLevel::StartGameplay);
}

// Defaulted here because the header only forward-declares Inventory and BotClient, and the
// unique_ptr members need the complete types to delete them.
StandInLevel::StandInLevel() = default;
StandInLevel::~StandInLevel() = default;

void StandInLevel::CheckFields(engine::FieldCheck& check) const {
    if (!check.IsSet(_player)) {
        check.Error("_player", "not set; the level does not start");
    }
    if (!check.IsSet(_prompts)) {
        check.Error("_prompts", "not set; the level does not start");
    }
}

Player* StandInLevel::LevelPlayer() const {
    return _player.Get();
}

void StandInLevel::Start() {
    engine::World& world = GetWorld();
    // CheckFields reports the same two fields, but Start tests them itself because it dereferences
    // both. After this return _inventory and _botClient stay null.
    if (!_player || !_prompts) {
        world.Log().Error(Describe() + ": _player and _prompts must be set; the level does not start");
        return;
    }
    world.GetTrace().Emit("level", "start");
    _inventory = std::make_unique<Inventory>(&world.GetTrace());
    // The victory callback may run long after Start, so it holds a Ref and does nothing once the
    // level is gone.
    engine::Ref<StandInLevel> self(this);
    _player->Construct(*_inventory, *_prompts, [self] {
        if (self) {
            self->GetWorld().GetTrace().Emit("level", "won");
            self->onVictory.Invoke();
        }
    });

    // Build works only once, so it does not matter whether the parents' own Start ran earlier. If
    // there are no parents, or their build fails, the level makes a client with no parents
    // registered.
    if (_parents && _parents->Build()) {
        _botClient = _parents->Client();
    } else {
        _ownClient = std::make_unique<BotClient>(_player->MessageShower());
        _botClient = _ownClient.get();
    }

    // An unset entry is logged and skipped, and the remaining spawners still run.
    for (const engine::Ref<PickableSpawner>& spawner : _itemSpawners) {
        if (spawner) {
            spawner->Spawn(_inventory.get(), {}, &_player->MessageShower());
        } else {
            world.Log().Error(Describe() + ": an entry of _itemSpawners is not set");
        }
    }
    if (_itemsRemover) {
        _itemsRemover->Construct(*_inventory);
    }
    for (const engine::Ref<ItemSearcher>& searcher : _itemSearchers) {
        if (searcher) {
            searcher->Construct(*_inventory);
        } else {
            world.Log().Error(Describe() + ": an entry of _itemSearchers is not set");
        }
    }

    // A test scene opened without the application root has no Instance, and the level still
    // starts.
    if (Entry::Instance) {
        Entry::Instance->GetSceneLoader().HideCurtain();
    }
    onStart.Invoke();
    if (_firstTask) {
        Invoke("StartGameplay", _firstTaskDelay);
    }
}

void StandInLevel::StartGameplay() {
    // Content can call this by name at any time, and the boy may be gone after the delay, so
    // everything is tested again. A non-null _botClient also proves that _inventory exists, since
    // Start sets the client later.
    if (_firstTask && _player && _botClient != nullptr) {
        _firstTask->Construct(*_inventory, *_player, *_botClient);
    }
}

}  // namespace game

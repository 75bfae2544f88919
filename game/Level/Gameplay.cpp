/*
 * Assembles a level through a chain of callbacks. Start makes the inventory and asks for the boy;
 * his spawner calls back into OnPlayer, which makes the bot client, requests the items and
 * parents, and schedules StartGameplay by name. That last step hands the first task the inventory,
 * the boy and the bot client. The order matters: later steps dereference what earlier ones made,
 * mostly without testing it. Unset references are logged, and only a missing boy's spawner ends
 * the assembly.
 */
#include "game/Level/Gameplay.h"

#include <cstdio>
#include <string>

#include "engine/content/FieldCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/FieldRange.h"
#include "game/Bots/Bot.h"
#include "game/Bots/BotClient.h"
#include "game/Bots/RoomChecker.h"
#include "game/Infrastructure/Entry.h"
#include "game/Infrastructure/SceneLoader.h"
#include "game/Interactable/ItemSearcher.h"
#include "game/Interactable/ItemsRemover.h"
#include "game/Inventory/Inventory.h"
#include "game/Level/NavMeshCoverage.h"
#include "game/Player/Player.h"
#include "game/Spawners/BotSpawner.h"
#include "game/Spawners/PickableSpawner.h"
#include "game/Spawners/PlayerSpawner.h"
#include "game/TaskChain/TaskItem.h"

namespace game {

void Gameplay::Reflect(engine::TypeBuilder<Gameplay>& type) {
    // The strings are the names data and callers use: OnPlayer invokes "StartGameplay" by this
    // text, so the two must change together.
    type.Field("_playerSpawner", &Gameplay::_playerSpawner)
        .Field("_itemSpawners", &Gameplay::_itemSpawners)
        .Field("_momSpawner", &Gameplay::_momSpawner)
        .Field("_dadSpawner", &Gameplay::_dadSpawner)
        .Field("_firstTaskDelay", &Gameplay::_firstTaskDelay, engine::FieldRange::AtLeast(0.f))
        .Field("_firstTask", &Gameplay::_firstTask)
        .Field("_itemsRemover", &Gameplay::_itemsRemover)
        .Field("_roomChecker", &Gameplay::_roomChecker)
        .Field("_itemSearchers", &Gameplay::_itemSearchers)
        .Method("StartGameplay", &Gameplay::StartGameplay);
}

// Defined here because the header only forward-declares Inventory and BotClient, and unique_ptr
// needs the complete types to delete them.
Gameplay::Gameplay() = default;
Gameplay::~Gameplay() = default;

void Gameplay::CheckFields(engine::FieldCheck& check) const {
    if (!check.IsSet(_playerSpawner)) {
        check.Error("_playerSpawner", "not set; the level does not start");
    }
    if (!check.IsSet(_firstTask)) {
        check.Error("_firstTask", "not set; no task will start");
    }
    if (!check.IsSet(_itemsRemover)) {
        check.Error("_itemsRemover", "not set; nothing empties the pocket");
    }
    for (std::size_t i = 0; i < _itemSpawners.size(); ++i) {
        if (!check.IsSet(_itemSpawners[i])) {
            check.Error("_itemSpawners", i, "empty; no item is built there");
        }
    }
    for (std::size_t i = 0; i < _itemSearchers.size(); ++i) {
        if (!check.IsSet(_itemSearchers[i])) {
            check.Error("_itemSearchers", i, "empty; that spot never gets the inventory");
        }
    }
    // A level without parents needs no room checker, so it is asked for only when one of the two
    // spawners is set.
    if ((check.IsSet(_momSpawner) || check.IsSet(_dadSpawner)) && !check.IsSet(_roomChecker)) {
        check.Error("_roomChecker", "not set, but a parent spawner is, so no parent is built");
    }
}

void Gameplay::Start() {
    engine::World& world = GetWorld();
    Trace("start");
    // Only reports: places off the mesh are logged and the level goes on.
    CheckNavigation();
    _inventory = std::make_unique<Inventory>(&world.GetTrace());
    if (!_firstTask) {
        world.Log().Error(Describe() + ": _firstTask is not set; no task will start");
    }
    // Everything after this point hangs on the boy's callback, so nothing more can be done without
    // his spawner. A missing first task, by contrast, still leaves a level to walk in.
    if (!_playerSpawner) {
        world.Log().Error(Describe() + ": _playerSpawner is not set; the level does not start");
        return;
    }
    // The callback captures a Ref instead of a bare `this` and tests it, so a load that completes
    // after the level is destroyed does nothing.
    engine::Ref<Gameplay> self(this);
    _playerSpawner->Spawn(
        _inventory.get(),
        [self] {
            if (self) {
                self->OnPlayer();
            }
        },
        nullptr);
}

void Gameplay::CheckNavigation() const {
    if (!_momSpawner && !_dadSpawner) {
        return;  // no parent walks this level
    }
    // With 12 places of which 2 are uncovered the trace reads "navigation covers 10 of 12 parent
    // places"; with no mesh every place counts as uncovered, giving 0 of 12.
    const NavMeshCoverage::Result coverage = NavMeshCoverage::Check(GetWorld(), *GetGameObject().GetScene());
    Trace("navigation covers " + std::to_string(coverage.places - coverage.uncovered) + " of " +
          std::to_string(coverage.places) + " parent places");
}

void Gameplay::OnPlayer() {
    _player = _playerSpawner->GetPlayer();
    Trace("player built");
    // Must come after `_player` is set, whose message shower it takes, and before CreateBots,
    // whose callback uses `_botClient` untested.
    _botClient = std::make_unique<BotClient>(_player->MessageShower());
    CreateItems();
    CreateBots();
    // With no Entry instance there is no curtain or cursor to handle, and the level carries on.
    if (Entry::Instance) {
        Entry::Instance->GetSceneLoader().HideCurtain();
        Entry::Instance->Cursor().Lock();
    }
    char delay[32];
    std::snprintf(delay, sizeof delay, "%.2f", static_cast<double>(_firstTaskDelay));
    Trace(std::string("first task in ") + delay + " s");
    // Goes through the name registered in Reflect; a delay of 2.5 is traced as "first task in 2.50
    // s".
    Invoke("StartGameplay", _firstTaskDelay);
}

void Gameplay::CreateItems() {
    engine::World& world = GetWorld();
    int spawned = 0;
    for (const engine::Ref<PickableSpawner>& spawner : _itemSpawners) {
        if (!spawner) {
            world.Log().Error(Describe() + ": an entry of _itemSpawners is not set");
            continue;
        }
        spawner->Spawn(_inventory.get(), {}, &_player->MessageShower());
        // Counts requests, not finished loads: five entries with one unset give "items spawned 4".
        ++spawned;
    }
    Trace("items spawned " + std::to_string(spawned));
    if (_itemsRemover) {
        _itemsRemover->Construct(*_inventory);
    } else {
        world.Log().Error(Describe() + ": _itemsRemover is not set; nothing empties the pocket");
    }
    for (const engine::Ref<ItemSearcher>& searcher : _itemSearchers) {
        if (searcher) {
            searcher->Construct(*_inventory);
        } else {
            world.Log().Error(Describe() + ": an entry of _itemSearchers is not set");
        }
    }
}

void Gameplay::CreateBots() {
    int spawned = 0;
    engine::Ref<Gameplay> self(this);
    // Iterates over pointers to the two fields, so no Ref is copied; Mom is requested before Dad.
    for (const engine::Ref<BotSpawner>* spawner : {&_momSpawner, &_dadSpawner}) {
        if (!*spawner) {
            continue;  // that parent is absent from the level
        }
        // Tested for each parent because Spawn takes the checker by reference; with both spawners
        // set and no checker, the error is logged twice, naming each spawner.
        if (!_roomChecker) {
            GetWorld().Log().Error(Describe() + ": _roomChecker is not set; " + (*spawner)->Describe() +
                                   " builds no parent");
            continue;
        }
        (*spawner)->Spawn(*_player, *_roomChecker, [self](Bot& bot, SpeakerType speakerType) {
            if (self) {
                self->RegisterParent(bot, speakerType);
            }
        });
        ++spawned;
    }
    Trace("parents spawned " + std::to_string(spawned));
}

void Gameplay::RegisterParent(Bot& bot, SpeakerType speakerType) {
    _botClient->AddParent(bot, speakerType);
    Trace("parent \"" + bot.GetGameObject().Name() + "\" registered");
}

void Gameplay::StartGameplay() {
    if (!_player || !_botClient) {
        return;  // called by name before the boy exists: there is no chain to start yet
    }
    if (!_firstTask) {
        return;  // reported at Start
    }
    Trace("first task \"" + _firstTask->GetGameObject().Name() + "\"");
    // `_inventory` needs no test: `_player` is set only after Start has made it.
    _firstTask->Construct(*_inventory, *_player, *_botClient);
}

void Gameplay::Trace(const std::string& what) const {
    GetWorld().GetTrace().Emit("level", what);
}

}  // namespace game

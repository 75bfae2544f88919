#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Bots/BotClient.h"
#include "game/Infrastructure/Entry.h"
#include "game/Interactable/Pickable.h"
#include "game/Inventory/Inventory.h"
#include "game/Inventory/InventoryItem.h"
#include "game/Messages/MessageShower.h"
#include "game/Messages/SpeakerClient.h"
#include "game/Player/Player.h"
#include "game/Spawners/PickableSpawner.h"
#include "game/TaskChain/MultyItemTask.h"
#include "game/TaskChain/PickableTask.h"
#include "game/TaskChain/SimpleInteractTask.h"
#include "game/TaskChain/TaskItem.h"
#include "support/GameFixture.h"

namespace task_test {

/// The chain of tests/data/game/scenes/tasks.json, its items built and lying at their spawners:
/// FindKey (a TaskItem for the key: three start lines, the 2 s "two" line three times as use
/// lines with a line delay of 1 s) -> TakeCup (a PickableTask for the cup, line delay 0.5, own
/// delay 2) -> Gather (a MultyItemTask for key and cup) -> Wave (a SimpleInteractTask that calls
/// Mom to "Corridor"; its one use line lasts 1 s) -> victory. No parent is registered.
class TaskChainFixture : public testing_support::GameSceneFixture {
protected:
    void SetUp() override {
        Load("scenes/tasks.json");
        Frames(1);
        shower = Find<game::MessageShower>();
        player = Find<game::Player>();
        ASSERT_TRUE(shower && player && game::Entry::Instance);
        for (const auto& object : World().Objects()) {
            if (auto* speaker = object->GetComponent<game::SpeakerClient>()) {
                speaker->Register(*shower);
            }
        }
        client = std::make_unique<game::BotClient>(*shower);
        inventoryHolder = std::make_unique<game::Inventory>(&World().GetTrace());
        findKey = Get<game::TaskItem>("FindKey");
        takeCup = Get<game::PickableTask>("TakeCup");
        gather = Get<game::MultyItemTask>("Gather");
        wave = Get<game::SimpleInteractTask>("Wave");
        keySpawner = Get<game::PickableSpawner>("KeySpawner");
        cupSpawner = Get<game::PickableSpawner>("CupSpawner");
        keySpawner->Spawn(inventoryHolder.get(), {}, shower);
        cupSpawner->Spawn(inventoryHolder.get(), {}, shower);
        Frames(2);
        ASSERT_TRUE(keySpawner->Pickable() && cupSpawner->Pickable());
    }

    template <class T>
    T* Get(std::string_view name) {
        for (const auto& object : World().Objects()) {
            if (object->Name() == name) {
                if (T* component = object->GetComponent<T>()) {
                    return component;
                }
            }
        }
        throw std::runtime_error("no " + std::string(name) + " in the task scene");
    }
    game::InventoryItem& Item(std::string_view key) {
        return Asset<game::InventoryItem>("data/tasks.json#" + std::string(key));
    }
    game::Inventory& Inventory() { return *inventoryHolder; }
    void Start(game::Task& task) { task.Construct(*inventoryHolder, *player, *client); }
    /// One continue of the boy with `parents` parents registered.
    void Continue(int parents) {
        for (int i = 0; i < parents; ++i) {
            client->OnContinue.Raise();
        }
    }
    [[nodiscard]] double Now() { return World().Time().RealtimePrecise(); }

    std::unique_ptr<game::Inventory> inventoryHolder;
    std::unique_ptr<game::BotClient> client;
    game::MessageShower* shower = nullptr;
    game::Player* player = nullptr;
    game::TaskItem* findKey = nullptr;
    game::PickableTask* takeCup = nullptr;
    game::MultyItemTask* gather = nullptr;
    game::SimpleInteractTask* wave = nullptr;
    game::PickableSpawner* keySpawner = nullptr;
    game::PickableSpawner* cupSpawner = nullptr;
};

}  // namespace task_test

#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "game/Inventory/Inventory.h"
#include "game/Messages/MessageShower.h"
#include "game/Spawners/PickableSpawner.h"
#include "support/GameFixture.h"

namespace testing_support {

/// scenes/items.json: a message shower with the boy's voice, item spawners "LockedSpot" (a key
/// whose template starts locked, line data/lines.json#two), "HiddenSpot" (a ball built hidden)
/// and the search spot "KeyHole" (takes the key)
/// and "Remover" (key, key, ball); and the level's inventory, traced.
class ItemsFixture : public GameSceneFixture {
protected:
    void SetUp() override {
        Load("scenes/items.json");
        Frames(1);
        shower = Find<game::MessageShower>();
        ASSERT_NE(shower, nullptr);
    }

    /// Spawns the spawner on `name` and lets its load complete.
    game::PickableSpawner& Spawned(const std::string& name) {
        auto& spawner = On<game::PickableSpawner>(name);
        spawner.Spawn(&inventory, {}, shower);
        Frames(1);
        return spawner;
    }

    game::Inventory inventory{&World().GetTrace()};
    game::MessageShower* shower = nullptr;
};

}  // namespace testing_support

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/Bots/ParentDestinationSource.h"
#include "game/Messages/SpeakerType.h"
#include "game/Spawners/Spawner.h"

namespace engine {
class GameObject;
}

namespace game {

class Bot;
class Player;
class RoomChecker;

/// Builds one parent from its template as a child standing at the spawner, wires it to the boy and
/// his room, makes the spawner's pose its home, and reports it for registration. Afterwards it is
/// the level's handle on its parent: level events move the parent's home, send it somewhere and
/// switch its search. The handles do nothing (a warning in the log) before the parent is built.
/// Traces (channel "bot", the parent by its object's name): `"Mom" built at "SPAWNER"`,
/// `"Mom" home "TARGET"`, `"Mom" goes to "TARGET"`, `"Mom" search on` / `search off`.
class BotSpawner final : public Spawner, public ParentDestinationSource {
public:
    static void Reflect(engine::TypeBuilder<BotSpawner>& type);

    /// Starts building the parent for `player` and his room; `onSpawn` runs once it is built.
    void Spawn(Player& player, RoomChecker& roomChecker, std::function<void(Bot&, SpeakerType)> onSpawn);

    /// The parent's home point and start pose become `target`'s world pose; it does not move now.
    void SetBotDefaultPlace(engine::GameObject* target);
    /// The same, and the parent walks there now.
    void SetBotDefaultPlaceAndGoTo(engine::GameObject* target);
    /// The parent walks to `target`; home and start pose stay. Its own next destination wins.
    void SetBotTarget(engine::GameObject* target);
    /// Switches the parent's search for the boy on or off.
    void SetCheckPlayerState(bool needCheck);

    /// The built parent; empty until the load has completed.
    [[nodiscard]] const engine::Ref<Bot>& GetBot() const { return _bot; }

    /// A parent's template must have its Bot on its root.
    void CheckFields(engine::FieldCheck& check) const override;

    /// The spawner's own place: the parent stands there when built and comes back after a catch.
    void ListParentDestinations(ParentDestinations& destinations) const override;
    /// What a handle called by name makes of its target object for the parent ("home", "target",
    /// "home and target"), or nullptr for a handle that sends it nowhere.
    [[nodiscard]] static const char* DestinationKind(std::string_view method);

protected:
    void Complete(const engine::Template& loaded) override;

private:
    /// The built parent, or nullptr with a warning naming `operation`.
    [[nodiscard]] Bot* Built(const char* operation) const;
    [[nodiscard]] bool HasTarget(const engine::GameObject* target, const char* operation) const;
    void Trace(const std::string& what) const;

    engine::Ref<Player> _player;
    engine::Ref<RoomChecker> _roomChecker;
    std::function<void(Bot&, SpeakerType)> onSpawn;
    engine::Ref<Bot> _bot;
};

}  // namespace game

#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/Spawners/Spawner.h"

namespace game {

class Player;
class Prompts;

/// Builds the boy from his template at the spawner's world pose, at the top of the scene, wires
/// him into the level (`Player.Construct` with the level's inventory and hints, and a victory
/// listener that stops the level music), then runs the level root's completion callback.
/// A boy that cannot be built (the template does not load, has no Player on its root, or the
/// spawner lacks its inventory or hints) is logged with the spawner and the template, and the
/// game goes back to the menu instead of leaving the curtain down.
/// Traces (channel "level"): `won` when the boy wins, before the music stops.
class PlayerSpawner final : public Spawner {
public:
    static void Reflect(engine::TypeBuilder<PlayerSpawner>& type);

    /// The built boy; empty until the load has completed.
    [[nodiscard]] const engine::Ref<Player>& GetPlayer() const { return _player; }

    /// The boy needs the hints, and a template whose root is a Player.
    void CheckFields(engine::FieldCheck& check) const override;

protected:
    void Complete(const engine::Template& loaded) override;
    void LoadFailed() override;

private:
    void StopMusic();
    void Fail(const std::string& reason);

    engine::Ref<Prompts> _prompts;
    engine::Ref<engine::AudioSource> _music;
    engine::Ref<Player> _player;
};

}  // namespace game

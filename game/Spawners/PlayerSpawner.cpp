/*
 * Builds the boy, wires him to the level and lets the level go on, or sends the game back to the
 * menu when he cannot be built. Problems found in Complete and a failed load reported by the base
 * through LoadFailed both end in Fail. On success _player is filled, Construct runs, and the
 * completion callback comes last.
 */
#include "game/Spawners/PlayerSpawner.h"

#include "engine/content/ContentManager.h"
#include "engine/content/FieldCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Infrastructure/Entry.h"
#include "game/Infrastructure/SceneLoader.h"
#include "game/Player/Player.h"
#include "game/TaskChain/Prompts.h"

namespace game {

void PlayerSpawner::Reflect(engine::TypeBuilder<PlayerSpawner>& type) {
    ReflectBase(type);
    type.Field("_prompts", &PlayerSpawner::_prompts).Field("_music", &PlayerSpawner::_music);
}

void PlayerSpawner::CheckFields(engine::FieldCheck& check) const {
    Spawner::CheckFields(check);
    if (!check.IsSet(_prompts)) {
        check.Error("_prompts", "not set; the boy cannot be built");
    }
    if (!check.TemplateRootHas<Player>(_assetToSpawn)) {
        check.Error("_assetToSpawn", _assetToSpawn.Path() + " has no Player on its root object");
    }
}

void PlayerSpawner::Complete(const engine::Template& loaded) {
    engine::World& world = GetWorld();
    if (_inventory == nullptr || !_prompts) {
        Fail(std::string(_inventory == nullptr ? "spawned without an inventory" : "_prompts is not set"));
        return;
    }
    const engine::Transform& place = GetTransform();
    // Position and rotation are passed instead of the transform, so the boy does not become a
    // child of the spawner.
    engine::GameObject* copy =
        world.FindModule<engine::ContentManager>()->Instantiate(loaded, place.Position(), place.Rotation());
    engine::Ref<Player> player(copy->GetComponent<Player>());
    if (!player) {
        world.Destroy(*copy);
        Fail("it has no Player on its root object");
        return;
    }
    _player = player;
    // Missing music is logged but does not stop the build; StopMusic then only traces the win.
    if (!_music) {
        world.Log().Error(Describe() + ": _music is not set; the level music is not stopped at victory");
    }
    engine::Ref<PlayerSpawner> self(this);
    // The listener holds a Ref and tests it, because victory could come after the spawner is gone.
    _player->Construct(*_inventory, *_prompts, [self] {
        if (self) {
            self->StopMusic();
        }
    });
    if (onComplete) {
        onComplete();
    }
}

// The base has already logged its own error, so a spawner without a template leaves two entries;
// the second says "from no template (it did not load)".
void PlayerSpawner::LoadFailed() {
    Fail("it did not load");
}

void PlayerSpawner::Fail(const std::string& reason) {
    engine::World& world = GetWorld();
    world.Log().Error(Describe() + ": the boy cannot be built from " +
                      (_assetToSpawn.Empty() ? std::string("no template") : _assetToSpawn.Path()) + " (" +
                      reason + "); back to the menu");
    // The curtain is down until the boy exists: without him the level never lifts it.
    if (Entry::Instance) {
        Entry::Instance->GetSceneLoader().LoadMenuScene();
    }
}

void PlayerSpawner::StopMusic() {
    GetWorld().GetTrace().Emit("level", "won");
    if (_music) {
        _music->Stop();
    }
}

}  // namespace game

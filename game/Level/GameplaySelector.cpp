/*
 * Switches between two level roots that share a scene, by the level held in Entry, and then
 * dresses the Christmas one. The steps run in one pass of Awake: both roots are required before
 * either is touched, the choice is traced, and an ordinary level stops there. Sky and music are
 * handled separately, so a missing sky does not keep the music from playing.
 */
#include "game/Level/GameplaySelector.h"

#include "engine/content/FieldCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Sky.h"
#include "game/Infrastructure/Entry.h"
#include "game/Level/Gameplay.h"

namespace game {

void GameplaySelector::Reflect(engine::TypeBuilder<GameplaySelector>& type) {
    type.Field("simple", &GameplaySelector::simple)
        .Field("christmas", &GameplaySelector::christmas)
        .Field("christmasSky", &GameplaySelector::christmasSky)
        .Field("musicSource", &GameplaySelector::musicSource)
        .Field("musicClip", &GameplaySelector::musicClip);
}

void GameplaySelector::CheckFields(engine::FieldCheck& check) const {
    if (!check.IsSet(simple)) {
        check.Error("simple", "not set; no level root is switched");
    }
    if (!check.IsSet(christmas)) {
        check.Error("christmas", "not set; no level root is switched");
    }
}

void GameplaySelector::Awake() {
    engine::World& world = GetWorld();
    if (!simple || !christmas) {
        world.Log().Error(Describe() + ": simple and christmas must both be set; no level root is switched");
        return;
    }
    // With no Entry instance the answer is false, so the ordinary root is chosen.
    const bool isChristmas = Entry::Instance && Entry::Instance->Level == Level::Christmas;
    simple->GetGameObject().SetActive(!isChristmas);
    christmas->GetGameObject().SetActive(isChristmas);
    const Gameplay& chosen = isChristmas ? *christmas : *simple;
    world.GetTrace().Emit("level", "variant \"" + chosen.GetGameObject().Name() + "\"");
    if (!isChristmas) {
        return;
    }
    // A world without a Sky module is passed over silently; only a module with no material to give
    // it is an error.
    if (auto* sky = world.FindModule<engine::Sky>()) {
        if (christmasSky) {
            sky->SetMaterial(christmasSky);
        } else {
            world.Log().Error(Describe() + ": christmasSky is not set; the sky stays as it is");
        }
    }
    if (!musicSource || !musicClip) {
        world.Log().Error(Describe() + ": musicSource and musicClip must be set; no Christmas music plays");
        return;
    }
    // The clip goes in first, so that Play starts the Christmas music.
    musicSource->SetClip(musicClip);
    musicSource->Play();
}

}  // namespace game

#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/device/SkyMaterial.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

class Gameplay;

/// Picks the level root of a scene that holds the ordinary and the Christmas variant: at
/// creation, before any component of the scene starts, it leaves only the root of the chosen
/// level active, so the other never starts. For Christmas it also sets the Christmas sky and plays
/// the Christmas music; other levels keep the scene's own.
/// Traces (channel "level"): `variant "ROOT"` (the object of the root left active).
class GameplaySelector : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<GameplaySelector>& type);

    /// Both level roots must be set.
    void CheckFields(engine::FieldCheck& check) const override;

protected:
    void Awake() override;

private:
    engine::Ref<Gameplay> simple;
    engine::Ref<Gameplay> christmas;
    engine::Ref<engine::SkyMaterial> christmasSky;
    engine::Ref<engine::AudioSource> musicSource;
    engine::Ref<engine::AudioClip> musicClip;
};

}  // namespace game

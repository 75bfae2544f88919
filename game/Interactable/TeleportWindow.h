#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/Interactable/Interactable.h"

namespace engine {
class CharacterController;
class Transform;
}  // namespace engine

namespace game {

class LevelRoot;
class SceneLoader;

/// A passage between two points: using it covers the screen with the curtain, puts the boy at the
/// point farther from where he then stands, facing that point's forward direction, and lifts the
/// curtain. A use while the curtain is already running (a catch, a scene change, this window's own
/// fade) is refused, since taking the curtain over would drop the callback it runs. Trace
/// (channel "player"): `teleport "OBJECT" to "POINT"`, `teleport "OBJECT" refused: curtain running`.
class TeleportWindow : public Interactable {
public:
    static void Reflect(engine::TypeBuilder<TeleportWindow>& type);

    void Interact() override;
    /// The window needs the level root and both points.
    void CheckFields(engine::FieldCheck& check) const override;

private:
    void Teleport();
    void OnTeleport();
    [[nodiscard]] engine::Transform& CalculatePoint() const;

    engine::Ref<LevelRoot> _gameplay;
    engine::Ref<engine::Transform> _in;
    engine::Ref<engine::Transform> _out;
    SceneLoader* _sceneLoader = nullptr;  // the root's, kept across scenes
    engine::Ref<engine::CharacterController> _player;
};

}  // namespace game

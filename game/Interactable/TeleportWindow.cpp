/*
 * Moves the boy to the farther of two points while the curtain hides the jump. Interact tests the
 * wiring and finds the boy's capsule, Teleport asks the scene loader for the curtain, and
 * OnTeleport does the move from the callback given to it. The use and the move are thus separate
 * moments, so OnTeleport tests its references again. The scene loader and the capsule are kept
 * after the first successful lookup.
 */
#include "game/Interactable/TeleportWindow.h"

#include <glm/geometric.hpp>

#include "engine/content/FieldCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "game/Infrastructure/Entry.h"
#include "game/Infrastructure/SceneLoader.h"
#include "game/Level/LevelRoot.h"
#include "game/Player/Player.h"

namespace game {

void TeleportWindow::Reflect(engine::TypeBuilder<TeleportWindow>& type) {
    type.Field("_gameplay", &TeleportWindow::_gameplay)
        .Field("_in", &TeleportWindow::_in)
        .Field("_out", &TeleportWindow::_out);
}

void TeleportWindow::CheckFields(engine::FieldCheck& check) const {
    if (!check.IsSet(_gameplay)) {
        check.Error("_gameplay", "not set; the window finds no boy and does nothing");
    }
    if (!check.IsSet(_in)) {
        check.Error("_in", "not set; the window does nothing");
    }
    if (!check.IsSet(_out)) {
        check.Error("_out", "not set; the window does nothing");
    }
}

void TeleportWindow::Interact() {
    engine::World& world = GetWorld();
    if (!_gameplay || !_in || !_out) {
        world.Log().Error(Describe() + ": _gameplay, _in and _out must be set; the window does nothing");
        return;
    }
    // Looked up at the first use, since the boy may not be built earlier, and again whenever the
    // reference has gone empty.
    if (!_player) {
        Player* player = _gameplay->LevelPlayer();
        if (player == nullptr) {
            world.Log().Error(Describe() + ": the level has no boy yet; the window does nothing");
            return;
        }
        _player = engine::Ref<engine::CharacterController>(&player->CharacterController());
    }
    Teleport();
}

void TeleportWindow::Teleport() {
    if (_sceneLoader == nullptr) {
        if (!Entry::Instance) {
            GetWorld().Log().Error(Describe() +
                                   ": no application root, so no curtain; the window does nothing");
            return;
        }
        _sceneLoader = &Entry::Instance->GetSceneLoader();
    }
    if (_sceneLoader->IsCurtainRunning()) {
        GetWorld().GetTrace().Emit("player",
                                   "teleport \"" + GetGameObject().Name() + "\" refused: curtain running");
        return;
    }
    // The window may be destroyed before the callback runs. The lambda therefore holds a Ref it
    // can test, where a bare `this` would dangle.
    engine::Ref<TeleportWindow> self(this);
    _sceneLoader->ShowCurtain([self] {
        if (self) {
            self->OnTeleport();
        }
    });
}

void TeleportWindow::OnTeleport() {
    if (!_player || !_in || !_out) {
        return;  // the boy or a point went with its object while the curtain came down
    }
    engine::CharacterController& capsule = *_player;
    engine::Transform& body = capsule.GetTransform();
    capsule.SetEnabled(false);
    // Chosen before the body moves, because the choice is measured from where the boy stands now.
    engine::Transform& point = CalculatePoint();
    const glm::vec3 position = point.Position();
    body.SetPosition(position);
    // LookAt takes a place, not a direction: a point at (2, 0, 5) with forward (0, 0, 1) gives the
    // target (2, 0, 6).
    body.LookAt(position + point.Forward());
    capsule.SetEnabled(true);
    GetWorld().GetTrace().Emit(
        "player", "teleport \"" + GetGameObject().Name() + "\" to \"" + point.GetGameObject().Name() + "\"");
}

engine::Transform& TeleportWindow::CalculatePoint() const {
    const glm::vec3 boy = _player->GetTransform().Position();
    const float toIn = glm::distance(boy, _in->Position());
    const float toOut = glm::distance(boy, _out->Position());
    // At 1 from `_in` and 6 from `_out` the boy goes to `_out`; at equal distances he goes to
    // `_in`.
    return toIn < toOut ? *_out : *_in;
}

}  // namespace game

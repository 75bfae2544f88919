/*
 * Carries out the catch at most once per round: Attack spends _canAttack and Continue gives it
 * back along with the default animation and view.
 */
#include "game/Bots/BotAttack.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Bots/BotAnimator.h"
#include "game/Player/Player.h"

namespace game {

void BotAttack::Reflect(engine::TypeBuilder<BotAttack>& type) {
    type.Field("_camera", &BotAttack::_camera)
        .Field("_animator", &BotAttack::_animator)
        .Field("OnAttack", &BotAttack::OnAttack);
}

void BotAttack::Construct(Player& player) {
    _player = engine::Ref<Player>(player);
}

void BotAttack::Attack() {
    if (!_canAttack) {
        return;
    }
    // Cleared before any effect, because the mover raises onChase in every frame the boy is in
    // reach; the repeats, and a call made from an OnAttack listener, return above.
    _canAttack = false;
    GetWorld().GetTrace().Emit("bot", "\"" + GetGameObject().Name() + "\" catch");
    SetCameraActive(true);
    if (_animator) {
        _animator->PlayAttack();
    }
    if (_player) {
        _player->Die();
    } else {
        GetWorld().Log().Error(Describe() + ": a catch before Construct hits nobody");
    }
    // Runs even when no player was set, so wired reactions still follow the catch view.
    OnAttack.Invoke();
}

void BotAttack::Continue() {
    _canAttack = true;
    if (_animator) {
        _animator->PlayDefault();
    }
    SetCameraActive(false);
}

void BotAttack::SetCameraActive(bool active) {
    if (_camera) {
        _camera->GetGameObject().SetActive(active);
    }
}

}  // namespace game

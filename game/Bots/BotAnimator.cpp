/*
 * Forwards animation requests from the mover and the catch to one Animator, and each request is
 * dropped when none is set.
 */
#include "game/Bots/BotAnimator.h"

namespace game {

void BotAnimator::Reflect(engine::TypeBuilder<BotAnimator>& type) {
    type.Field("_animator", &BotAnimator::_animator)
        .Method("PlayAttack", &BotAnimator::PlayAttack)
        .Method("PlayAnimation", &BotAnimator::PlayAnimation)
        .Method("PlayDefault", &BotAnimator::PlayDefault);
}

void BotAnimator::PlayMoving(float speed) {
    if (_animator) {
        _animator->SetFloat("Speed", speed);
    }
}

void BotAnimator::PlayAttack() {
    if (_animator) {
        _animator->SetTrigger("Attack");
    }
}

void BotAnimator::PlayAnimation(const std::string& name) {
    if (_animator) {
        _animator->Play(name);
    }
}

void BotAnimator::PlayDefault() {
    // Goes through PlayAnimation to share its null check; Bot calls this when anger starts and
    // BotAttack when it is reset, which takes the graph out of the attack.
    PlayAnimation(_defaultName);
}

}  // namespace game

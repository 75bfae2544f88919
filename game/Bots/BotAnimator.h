#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

/// A parent's animation facade: names the parameters and states of its animation graph, so the
/// mover, the catch and the idle spots need not. Keeps no state. Without an animator it does
/// nothing (its content field is checked when the parent is loaded).
class BotAnimator : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<BotAnimator>& type);

    /// Float parameter "Speed", metres per second; the mover sets it every frame.
    void PlayMoving(float speed);
    /// Trigger "Attack".
    void PlayAttack();
    /// Plays the state `name` from its start.
    void PlayAnimation(const std::string& name);
    /// Plays "Moving".
    void PlayDefault();

private:
    engine::Ref<engine::Animator> _animator;
    const std::string _defaultName = "Moving";
};

}  // namespace game

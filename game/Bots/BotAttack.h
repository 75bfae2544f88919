#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/WiredEvent.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

class BotAnimator;
class Player;

/// A parent's catch: the catch view comes on, the attack plays, the boy loses a life and OnAttack
/// is raised, once until Continue.
class BotAttack : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<BotAttack>& type);

    void Construct(Player& player);
    void Attack();
    void Continue();

    engine::WiredEvent<> OnAttack;

private:
    void SetCameraActive(bool active);

    engine::Ref<engine::VirtualCamera> _camera;
    engine::Ref<BotAnimator> _animator;
    engine::Ref<Player> _player;
    bool _canAttack = true;
};

}  // namespace game

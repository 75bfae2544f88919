/*
 * Swings a door between 0 and `_maxAngle` and lets bots use it despite its lock. Both bot methods
 * pass through UseByBot, which drops the use, stores it in `_waitingBotUse` or hands it to the
 * base's Interact. The base calls Recharged at the end of a cooldown, and a stored use is replayed
 * from there.
 */
#include "game/Interactable/Door.h"

#include <cmath>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"

namespace game {

void Door::Reflect(engine::TypeBuilder<Door>& type) {
    type.Base<DoorBase>()
        .Field("_maxAngle", &Door::_maxAngle)
        .Method("OpenByBot", &Door::OpenByBot)
        .Method("CloseByBot", &Door::CloseByBot);
}

void Door::OpenByBot() {
    UseByBot(BotUse::Open);
}

void Door::CloseByBot() {
    UseByBot(BotUse::Close);
}

void Door::UseByBot(BotUse use) {
    // A Close waiting on an open door is cancelled here by a later Open.
    if (IsOpen() == (use == BotUse::Open)) {
        _waitingBotUse = BotUse::None;  // the newest use wins, and this one has nothing to do
        return;
    }
    if (IsRecharging()) {
        _waitingBotUse = use;
        Trace("cooldown, bot use waits");
        return;
    }
    const bool canUse = _canUse;
    _canUse = true;
    Interact();
    // Restores the saved value, so an unlocked door is not left locked.
    _canUse = canUse;
}

void Door::Recharged() {
    if (_waitingBotUse != BotUse::None) {
        // Emptied before the call, so a use that an OnUse handler stores meanwhile is not wiped.
        UseByBot(std::exchange(_waitingBotUse, BotUse::None));
    }
}

engine::Routine Door::InteractCoroutine() {
    // 90 degrees in 0.5 s gives 180 a second, or 3 per frame at 60 frames a second.
    const float speed = std::abs(_maxAngle / _rechargeTime);
    float current = _isOpen ? 0.f : _maxAngle;
    const float end = _isOpen ? _maxAngle : 0.f;
    PlayMotionSound();
    while (std::abs(current - end) > Eps) {
        co_await engine::WaitForEndOfFrame{};
        current = engine::math::MoveTowards(current, end, speed * GetWorld().Time().DeltaTime());
        engine::Transform& transform = GetTransform();
        const glm::vec3 euler = transform.LocalEulerAngles();
        transform.SetLocalEulerAngles({euler.x, current, euler.z});
    }
}

}  // namespace game

/*
 * Holds one calm parent at a trigger volume: entry claims the spot, starts the animation, raises
 * the navigation agent and snaps the body into place, and exit undoes the animation and the
 * offset. The reference _bot ties the two callbacks together, since entry fills it and exit acts
 * just on the parent it names. _defaultOffset has a meaning only while _bot is set, because entry
 * saves it there for exit to put back.
 */
#include "game/Bots/DefaultAnimationController.h"

#include "engine/content/FieldCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/Bots/Bot.h"
#include "game/Bots/BotAnimator.h"
#include "game/Bots/BotMover.h"
#include "game/Bots/ParentDestinations.h"

namespace game {

void DefaultAnimationController::Reflect(engine::TypeBuilder<DefaultAnimationController>& type) {
    type.Field("_animationName", &DefaultAnimationController::_animationName)
        .Field("_offset", &DefaultAnimationController::_offset);
}

void DefaultAnimationController::CheckFields(engine::FieldCheck& check) const {
    if (_animationName.empty()) {
        check.Error("_animationName",
                    "empty; name the state of the parents' animation graph that plays at the spot");
    }
}

void DefaultAnimationController::ListParentDestinations(ParentDestinations& destinations) const {
    destinations.Add("idle spot", GetGameObject(), *this);
}

// Makes the same test as CheckFields when the object wakes. It only reports and changes no state.
void DefaultAnimationController::Awake() {
    if (_animationName.empty()) {
        GetWorld().Log().Error(Describe() + ": _animationName is empty; name the state of the parents' " +
                               "animation graph that plays at the spot");
    }
}

Bot* DefaultAnimationController::ParentOf(const engine::Collider& collider) {
    return collider.GetGameObject().GetComponentInParent<Bot>(true);
}

void DefaultAnimationController::OnTriggerEnter(engine::Collider& other) {
    Bot* bot = ParentOf(other);
    // A spot whose parent is gone (destroyed with its scene) is free again.
    if (bot == nullptr || _bot || bot->IsAngry()) {
        return;
    }
    // Claiming the spot makes the guard above turn away a second collider of the same parent,
    // which would otherwise save the raised offset as the default and add _offset twice.
    _bot = engine::Ref<Bot>(bot);
    bot->BotAnimator().PlayAnimation(_animationName);
    engine::NavMeshAgent& agent = bot->BotMover().Agent();
    _defaultOffset = agent.BaseOffset();
    // With a base offset of 0.1 and an _offset of 0.4 the agent gets 0.5 here, and the exit writes
    // 0.1 back.
    agent.SetBaseOffset(_defaultOffset + _offset);
    SetPositionAndRotation(*bot);
    Trace(*bot, "idles \"" + _animationName + "\" at");
}

void DefaultAnimationController::OnTriggerExit(engine::Collider& other) {
    Bot* bot = ParentOf(other);
    // A parent refused on entry, because it was angry or the spot was taken, also leaves through
    // here and must not be reset.
    if (bot == nullptr || bot != _bot.Get()) {
        return;
    }
    _bot = nullptr;
    bot->BotAnimator().PlayDefault();
    bot->BotMover().Agent().SetBaseOffset(_defaultOffset);
    Trace(*bot, "leaves");
}

void DefaultAnimationController::SetPositionAndRotation(Bot& bot) const {
    engine::NavMeshAgent& agent = bot.BotMover().Agent();
    // The agent is off while the transform is written directly, so it is not in control of the
    // body during the jump. An early return between here and the enabling below would leave the
    // parent unable to navigate.
    agent.SetEnabled(false);
    const engine::Transform& spot = GetTransform();
    bot.BotMover().GetTransform().SetPositionAndRotation(spot.Position(),
                                                         engine::math::LookRotation(spot.Forward()));
    agent.SetEnabled(true);
}

void DefaultAnimationController::Trace(const Bot& bot, const std::string& what) const {
    GetWorld().GetTrace().Emit(
        "bot", "\"" + bot.GetGameObject().Name() + "\" " + what + " \"" + GetGameObject().Name() + "\"");
}

}  // namespace game

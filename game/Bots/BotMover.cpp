/*
 * Drives the navigation agent in three modes chosen by _isPlayerFound and _isReset: calm with
 * optional patrols, chasing, and frozen. A patrol is a coroutine that reports its progress through
 * events, while the chase is run from Update and ends the patrol it finds. Reset freezes and
 * Continue undoes both chase and freeze, using the speed and pose that Start or SetDefaultTarget
 * recorded.
 */
#include "game/Bots/BotMover.h"

#include <cstdio>
#include <glm/geometric.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavigationSystem.h"
#include "game/Bots/BotAnimator.h"

namespace game {

namespace {

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

std::string Point(glm::vec3 point) {
    return Number(point.x) + " " + Number(point.y) + " " + Number(point.z);
}

}  // namespace

void BotMover::Reflect(engine::TypeBuilder<BotMover>& type) {
    type.Field("_agent", &BotMover::_agent)
        .Field("_waitingTime", &BotMover::_waitingTime, engine::FieldRange::AtLeast(0))
        .Field("_runSpeed", &BotMover::_runSpeed, engine::FieldRange::AtLeast(0))
        .Field("_catchDistance", &BotMover::_catchDistance, engine::FieldRange::AtLeast(0))
        .Field("_animator", &BotMover::_animator);
}

void BotMover::Start() {
    if (!_agent) {
        GetWorld().Log().Error(Describe() + ": _agent is not set; the parent cannot move");
        return;
    }
    // The walking speed has to be recorded here, because a chase overwrites it with _runSpeed and
    // Continue needs it back.
    _defaultSpeed = _agent->Speed();
    const engine::Transform& body = _agent->GetTransform();
    _startPosition = body.Position();
    _startRotation = body.Rotation();
}

void BotMover::Update() {
    if (!_agent) {
        return;
    }
    if (_animator) {
        _animator->PlayMoving(glm::length(_agent->Velocity()));
    }
    if (_isReset || !_isPlayerFound) {
        return;
    }
    // Repeated in each chase frame, so a patrol started during the chase is stopped too and cannot
    // keep steering the agent. A patrol stopped here never reaches its onChecked step.
    StopPatrol();
    _agent->SetSpeed(_runSpeed);
    _agent->SetStoppingDistance(_catchDistance);
    if (!_player) {
        return;
    }
    const glm::vec3 boy = _player->GetTransform().Position();
    _agent->SetDestination(boy);
    // Raised again in every frame within reach; the receiver has to filter repeats, as BotAttack
    // does.
    if (CalculateDistanceToTarget(boy) <= _agent->StoppingDistance()) {
        onChase.Raise();
    }
}

glm::vec3 BotMover::Feet() const {
    // With the object at height 1 and a base offset of 1 the feet are at 0. Measured from the
    // object itself, a floor point would never be nearer than 1, above the arrival distance of
    // 0.5, and the patrol would not end.
    return _agent->GetTransform().Position() - glm::vec3(0.f, _agent->BaseOffset(), 0.f);
}

float BotMover::CalculateDistanceToTarget(glm::vec3 target) const {
    return glm::distance(Feet(), target);
}

void BotMover::StartPatrol(glm::vec3 target, bool talk, float delay,
                           std::function<void()> onCheckedCallback) {
    if (!_agent) {
        GetWorld().Log().Error(Describe() + ": a patrol without an agent cannot walk");
        return;
    }
    // Target and callback are stored before the coroutine starts, because its first step runs at
    // once and with no delay already reads _target.
    _target = target;
    onChecked.Set(std::move(onCheckedCallback));
    WarnIfOffMesh(target);
    _patrol = StartCoroutine(Moving(talk, delay));
}

engine::Routine BotMover::Moving(bool talk, float movingDelay) {
    float delay = movingDelay;
    // A delay of 2.5 raises onTimer with 2.5, 1.5 and 0.5 and lasts three full seconds; zero or
    // less skips the countdown.
    while (delay > 0.f) {
        Trace("patrol countdown " + Number(delay));
        onTimer.Raise(delay);
        co_await engine::WaitForSeconds{1.f};
        delay -= 1.f;
    }
    _agent->SetDestination(_target);
    Trace("patrol to " + Point(_target));
    onPatrol.Raise();
    while (CalculateDistanceToTarget(_target) > _eps) {
        co_await engine::WaitForEndOfFrame{};
    }
    Trace("arrived");
    // The room check happens on arrival, but onChecked follows only after the wait and the turn
    // home.
    onCheck.Raise(talk);
    co_await engine::WaitForSeconds{_waitingTime};
    // The home point is the world origin until SetDefaultTarget has been called.
    _agent->SetDestination(_defaultTarget);
    Trace("turns home");
    onChecked.Raise();
}

void BotMover::StopPatrol() {
    StopCoroutine(_patrol);
}

void BotMover::WarnIfOffMesh(glm::vec3 target) const {
    const auto* navigation = GetWorld().FindModule<engine::NavigationSystem>();
    // Only a warning: the patrol still starts, and without a navigation module or mesh nothing is
    // reported.
    if (navigation != nullptr && navigation->HasMesh() && !navigation->IsOnMesh(target, _eps)) {
        GetWorld().Log().Warning(Describe() + ": check point " + Point(target) +
                                 " lies off the navigation mesh; the parent will not arrive there");
    }
}

void BotMover::FollowPlayer(engine::CharacterController& player) {
    if (_isReset) {
        return;
    }
    _player = engine::Ref<engine::CharacterController>(player);
    if (!_isPlayerFound) {
        Trace("chase");
    }
    _isPlayerFound = true;
}

void BotMover::Reset() {
    _isPlayerFound = false;
    _isReset = true;
    Trace("frozen");
    if (!_agent) {
        return;
    }
    // Its own feet become the destination, and speed 0 keeps it still even if a running patrol
    // sets another one.
    _agent->SetDestination(Feet());
    _agent->SetSpeed(0.f);
}

void BotMover::Continue() {
    _isPlayerFound = false;
    _isReset = false;
    if (_agent) {
        engine::NavMeshAgent& agent = *_agent;
        agent.SetSpeed(_defaultSpeed);
        // The agent is switched off while its object jumps to the start pose, then on again at the
        // new place.
        agent.SetEnabled(false);
        agent.GetTransform().SetPositionAndRotation(_startPosition, _startRotation);
        agent.SetEnabled(true);
        agent.SetStoppingDistance(0.f);
        // Has to follow the move, since Feet reads the new position; this replaces the old
        // destination, which may still be the boy.
        agent.SetDestination(Feet());
    }
    StopPatrol();
}

void BotMover::SetDefaultTarget(glm::vec3 position, glm::quat rotation) {
    _defaultTarget = position;
    // The start pose changes as well, so the next Continue puts the parent here.
    _startPosition = position;
    _startRotation = rotation;
}

void BotMover::GoToTarget(glm::vec3 target) {
    if (_agent) {
        _agent->SetDestination(target);
    }
}

void BotMover::Trace(std::string_view what) const {
    GetWorld().GetTrace().Emit("bot", "\"" + GetGameObject().Name() + "\" " + std::string(what));
}

}  // namespace game

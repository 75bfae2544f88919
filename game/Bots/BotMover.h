#pragma once

#include <functional>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/time/Routine.h"

namespace game {

class BotAnimator;

/// Walks a parent through its navigation agent: patrols to a check point (countdown in whole
/// seconds, walk, check, wait, turn home), chases the boy once told to, freezes at victory and
/// goes back to its start pose at a continue. Every frame it hands the agent's speed to the
/// animation facade.
///
/// Distances are taken from the agent's feet (its object's position less the base offset), the
/// height at which content puts check points and the boy's capsule stands.
class BotMover : public engine::Component {
public:
    /// Metres (3-D, from the feet) within which a patrol has arrived at its check point.
    static constexpr float ArrivalDistance = 0.5f;

    static void Reflect(engine::TypeBuilder<BotMover>& type);

    /// Starts a patrol to `target` (world space, on the floor). A routine still running goes on
    /// beside the new one and reads the newest target and callback. The first step runs now.
    void StartPatrol(glm::vec3 target, bool talk, float delay, std::function<void()> onChecked);
    /// Chases `player` from the next frame on; ignored while frozen.
    void FollowPlayer(engine::CharacterController& player);
    /// Freezes the parent where it stands (the level is won); a running patrol goes on, unable to move.
    void Reset();
    /// Calm again at the start pose, walking speed, stopping distance 0, the patrol stopped.
    void Continue();
    /// Sets the home point and the start pose; the parent does not move.
    void SetDefaultTarget(glm::vec3 position, glm::quat rotation);
    void GoToTarget(glm::vec3 target);

    [[nodiscard]] engine::NavMeshAgent& Agent() const { return *_agent; }
    [[nodiscard]] bool IsChasing() const { return _isPlayerFound; }
    [[nodiscard]] bool IsFrozen() const { return _isReset; }

    engine::Event<float> onTimer;
    engine::Event<> onPatrol;
    engine::Event<> onChecked;
    engine::Event<> onChase;
    engine::Event<bool> onCheck;

protected:
    void Start() override;
    void Update() override;

private:
    /// The agent's object lowered by its base offset: where it stands on the floor.
    [[nodiscard]] glm::vec3 Feet() const;
    [[nodiscard]] float CalculateDistanceToTarget(glm::vec3 target) const;
    engine::Routine Moving(bool talk, float movingDelay);
    void StopPatrol();
    /// Warns, naming the point, when a mesh exists and `target` is not within arrival distance of it.
    void WarnIfOffMesh(glm::vec3 target) const;
    void Trace(std::string_view what) const;

    engine::Ref<engine::NavMeshAgent> _agent;
    float _waitingTime = 0.f;
    float _runSpeed = 0.f;
    float _catchDistance = 0.f;
    engine::Ref<BotAnimator> _animator;
    glm::vec3 _defaultTarget{0.f};
    glm::vec3 _target{0.f};
    bool _isPlayerFound = false;
    bool _isReset = false;
    engine::Ref<engine::CharacterController> _player;
    glm::quat _startRotation{0.f, 0.f, 0.f, 0.f};
    glm::vec3 _startPosition{0.f};
    float _defaultSpeed = 0.f;
    engine::RoutineHandle _patrol;
    const float _eps = ArrivalDistance;
};

}  // namespace game

/*
 * Walks the capsule and turns the view from the input state that Start finds on the same object.
 * Each Update builds two parts, a vertical velocity from gravity and a horizontal one from input,
 * and Move joins them into a single capsule displacement. Grounded carries the result of one
 * frame's sphere test into the next frame's gravity step. LateUpdate then turns the view, so Move
 * walks along the heading left by the frame before. Pitch is accumulated in a field and written to
 * the camera pivot, while yaw is kept only in the body's own transform.
 */
#include "game/Player/FirstPersonController.h"

#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/input/PlayerInput.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Rotation.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Infrastructure/Entry.h"
#include "game/Player/BasekitInputs.h"
#include "game/Player/FootstepController.h"
#include "game/Player/PlayerHeightController.h"

namespace game {

// ViewrigCameraTarget, _footstep and _heightController are exposed because nothing in this class
// assigns them. The components that Start looks up on the object are left out.
void FirstPersonController::Reflect(engine::TypeBuilder<FirstPersonController>& type) {
    type.Field("MoveSpeed", &FirstPersonController::MoveSpeed)
        .Field("RotationSpeed", &FirstPersonController::RotationSpeed)
        .Field("SpeedChangeRate", &FirstPersonController::SpeedChangeRate)
        .Field("Gravity", &FirstPersonController::Gravity)
        .Field("FallTimeout", &FirstPersonController::FallTimeout)
        .Field("Grounded", &FirstPersonController::Grounded)
        .Field("GroundedOffset", &FirstPersonController::GroundedOffset)
        .Field("GroundedRadius", &FirstPersonController::GroundedRadius, engine::FieldRange::AtLeast(0))
        .Field("GroundLayers", &FirstPersonController::GroundLayers)
        .Field("ViewrigCameraTarget", &FirstPersonController::ViewrigCameraTarget)
        .Field("TopClamp", &FirstPersonController::TopClamp)
        .Field("BottomClamp", &FirstPersonController::BottomClamp)
        .Field("_footstep", &FirstPersonController::_footstep)
        .Field("_heightController", &FirstPersonController::_heightController)
        .Method("ChangeSens", &FirstPersonController::ChangeSens);
}

void FirstPersonController::Start() {
    const engine::GameObject& object = GetGameObject();
    _controller = object.GetComponent<engine::CharacterController>();
    _input = object.GetComponent<BasekitInputs>();
    _playerInput = object.GetComponent<engine::PlayerInput>();
    _fallTimeoutDelta = FallTimeout;

    engine::DebugLog& log = GetWorld().Log();
    const std::string where = TypeName() + " on '" + object.Name() + "'";
    if (Entry::Instance) {
        Settings& settings = Entry::Instance->GetSettings();
        // This replaces any RotationSpeed set through reflection. The listener is added with the
        // same object and method pair that OnDestroy passes to remove it.
        RotationSpeed = settings.Sens();
        settings.OnSens.Add(this, &FirstPersonController::ChangeSens);
    } else {
        log.Warning(where + ": no application root, so RotationSpeed stays " + std::to_string(RotationSpeed) +
                    " and follows no sensitivity setting");
    }

    // Without either of these Update does nothing. When both are missing, the message names
    // CharacterController alone.
    if (!_controller || !_input) {
        log.Error(where + ": its object has no " + (_controller ? "BasekitInputs" : "CharacterController") +
                  "; the boy will not move or look. Add it to the player object");
    }
    // This reference and the two below only warn when unset, because each place that uses them
    // tests them first.
    if (!_footstep) {
        log.Warning(where + ": _footstep is not set; the boy walks without steps");
    }
    if (!_heightController) {
        log.Warning(where + ": _heightController is not set; sit-or-stand presses do nothing");
    }
    if (!ViewrigCameraTarget) {
        log.Warning(where + ": ViewrigCameraTarget is not set; the view does not tilt");
    }
}

void FirstPersonController::OnDestroy() {
    // Settings is reached through Entry, so there is nothing to unsubscribe from once the instance
    // is gone. While it exists, a listener left behind would be called on a destroyed component.
    if (Entry::Instance) {
        Entry::Instance->GetSettings().OnSens.Remove(this, &FirstPersonController::ChangeSens);
    }
}

void FirstPersonController::Update() {
    if (!_controller || !_input) {
        return;  // reported at start
    }
    // Order matters here: SitOrStand comes before Move so that a MoveSpeed changed by the press
    // already counts in the same frame's walk.
    JumpAndGravity();
    GroundedCheck();
    SitOrStand();
    Move();
}

void FirstPersonController::LateUpdate() {
    CameraRotation();
}

void FirstPersonController::JumpAndGravity() {
    const float deltaTime = GetWorld().Time().DeltaTime();
    // Gravity is still added below in the same call, so with the defaults and a 0.02 s frame a
    // grounded boy ends at -2 - 15 * 0.02 = -2.3 m/s. The reset on each grounded frame stops that
    // speed from building up while he stands.
    if (Grounded) {
        _fallTimeoutDelta = FallTimeout;
        if (_verticalVelocity < 0.f) {
            _verticalVelocity = -2.f;  // keeps the capsule pressed onto the ground
        }
    } else if (_fallTimeoutDelta >= 0.f) {
        _fallTimeoutDelta -= deltaTime;
    }
    if (_verticalVelocity < _terminalVelocity) {
        _verticalVelocity += Gravity * deltaTime;
    }
}

void FirstPersonController::GroundedCheck() {
    const engine::PhysicsWorld* physics = GetWorld().FindModule<engine::PhysicsWorld>();
    const glm::vec3 position = GetTransform().Position();
    // The offset is subtracted, so the default of -0.14 lifts the centre 0.14 m above the object's
    // position. With a radius of 0.5 the sphere then reaches 0.36 m below it.
    const glm::vec3 spherePosition{position.x, position.y - GroundedOffset, position.z};
    // Without a physics module the result is false and the boy counts as falling. Triggers never
    // count as ground.
    Grounded = physics != nullptr &&
               physics->CheckSphere(spherePosition, GroundedRadius, static_cast<std::uint32_t>(GroundLayers),
                                    engine::TriggerInteraction::Ignore);
}

void FirstPersonController::SitOrStand() {
    if (!_input->sitOrStand) {
        return;
    }
    // Cleared before the height controller is tested, so a press is used up even when there is
    // none to act on it.
    _input->sitOrStand = false;  // one toggle per press
    if (_heightController) {
        _heightController->ChangeState();
    }
}

void FirstPersonController::Move() {
    const float deltaTime = GetWorld().Time().DeltaTime();
    const glm::vec2 move = _input->move;
    // Compares the squared length, so input shorter than 1e-5 counts as none.
    const bool hasMoveInput = glm::dot(move, move) >= 1e-10f;
    const float targetSpeed = hasMoveInput ? MoveSpeed : 0.f;

    const glm::vec3 velocity = _controller->Velocity();
    // The speed is measured from the capsule rather than taken from _speed, so a boy held up by a
    // wall eases up again from his real speed. Vertical motion is left out, as falling must not
    // count as walking.
    const float currentHorizontalSpeed = glm::length(glm::vec3(velocity.x, 0.f, velocity.z));
    const float speedOffset = 0.1f;
    const float inputMagnitude = _input->analogMovement ? glm::length(move) : 1.f;

    if (currentHorizontalSpeed < targetSpeed - speedOffset ||
        currentHorizontalSpeed > targetSpeed + speedOffset) {
        // Covers a share of the remaining gap each frame. From rest with MoveSpeed 4, rate 10 and
        // a 0.02 s frame the share is 0.2, giving 0.8 m/s and then 0.8 + 3.2 * 0.2 = 1.44. Clamp01
        // keeps a long frame from overshooting.
        _speed = currentHorizontalSpeed + (MoveSpeed * inputMagnitude - currentHorizontalSpeed) *
                                              engine::math::Clamp01(deltaTime * SpeedChangeRate);
        _speed = engine::math::Round(_speed * 1000.f) / 1000.f;
    } else {
        _speed = targetSpeed;
    }

    glm::vec3 direction{0.f};
    if (hasMoveInput) {
        const engine::Transform& transform = GetTransform();
        direction = transform.Right() * move.x + transform.Forward() * move.y;
        if (_footstep) {
            _footstep->ProgressStepCycle(glm::length(velocity));
        }
    }
    const float directionLength = glm::length(direction);
    // Dividing by the length keeps a diagonal from being faster: input (1, 1) is about 1.41 long.
    // The threshold avoids a division by zero, and with no input the zero vector stops horizontal
    // motion at once, whatever _speed holds.
    const glm::vec3 unitDirection = directionLength > 1e-5f ? direction / directionLength : glm::vec3(0.f);

    _controller->Move(unitDirection * (_speed * deltaTime) +
                      glm::vec3(0.f, _verticalVelocity, 0.f) * deltaTime);
}

void FirstPersonController::CameraRotation() {
    if (GetWorld().Time().TimeScale() == 0.f || !_input) {
        return;
    }
    // A look too large for a float turns nothing this frame instead of spoiling the pose for good.
    const float pitch =
        ClampAngle(_viewrigTargetPitch + _input->look.y * RotationSpeed, BottomClamp, TopClamp);
    if (std::isfinite(pitch)) {
        _viewrigTargetPitch = pitch;
    }
    // Yaw is applied as a step on top of the current rotation, so a value that is not finite is
    // replaced by zero, which means no turn.
    _rotationVelocity = _input->look.x * RotationSpeed;
    if (!std::isfinite(_rotationVelocity)) {
        _rotationVelocity = 0.f;
    }
    // Only the pivot tilts. The body stays level, so the Forward that Move reads does not change
    // when the boy looks up or down.
    if (ViewrigCameraTarget) {
        ViewrigCameraTarget->GetTransform().SetLocalRotation(
            engine::math::FromEuler({_viewrigTargetPitch, 0.f, 0.f}));
    }
    GetTransform().Rotate({0.f, _rotationVelocity, 0.f});
}

// With limits of -90 and 90, 370 wraps to 10 and is kept, while 100 needs no wrap and is cut to
// 90. Exactly 360 is not wrapped and also ends at 90.
float FirstPersonController::ClampAngle(float angle, float min, float max) {
    if (angle < -360.f) {
        angle += 360.f;
    }
    if (angle > 360.f) {
        angle -= 360.f;
    }
    return engine::math::Clamp(angle, min, max);
}

}  // namespace game

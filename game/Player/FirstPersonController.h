#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class CharacterController;
class PlayerInput;
}  // namespace engine

namespace game {

class BasekitInputs;
class FootstepController;
class PlayerHeightController;

/// The boy's movement and view, driven by the BasekitInputs on its own object.
///
/// Update, in order: gravity (with the previous frame's ground result), the ground test, one
/// crouch toggle per sit-or-stand press, then the walk: the speed eases towards `MoveSpeed` at
/// `SpeedChangeRate` (kept to three decimals) and snaps to the target within 0.1 m/s; the capsule
/// moves along the input direction made unit length, and the footstep cycle advances with the
/// capsule's last real speed while there is move input. LateUpdate, unless the time scale is 0:
/// look.x * RotationSpeed turns the body (degrees, no frame-time factor), look.y * RotationSpeed
/// tilts the camera pivot, clamped to [BottomClamp, TopClamp].
///
/// RotationSpeed follows the root's sensitivity (Settings::OnSens) from Start until destroyed.
class FirstPersonController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<FirstPersonController>& type);

    /// The listener of Settings::OnSens.
    void ChangeSens(float sens) { RotationSpeed = sens; }

    float MoveSpeed = 4.f;                                // m/s; the crouching component overwrites it
    float RotationSpeed = 1.f;                            // degrees per unit of look
    float SpeedChangeRate = 10.f;                         // per second
    float Gravity = -15.f;                                // m/s^2
    float FallTimeout = 0.15f;                            // seconds
    bool Grounded = true;                                 // the last ground test
    float GroundedOffset = -0.14f;                        // m, subtracted from the object's height
    float GroundedRadius = 0.5f;                          // m
    int GroundLayers = 0;                                 // layer mask of what counts as ground
    engine::Ref<engine::GameObject> ViewrigCameraTarget;  // camera pivot, a child of this object
    float TopClamp = 90.f;                                // degrees, looking down
    float BottomClamp = -90.f;                            // degrees, looking up

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void JumpAndGravity();
    void GroundedCheck();
    void SitOrStand();
    void Move();
    void CameraRotation();
    /// Wraps once into [-360, 360], then clamps into [min, max].
    [[nodiscard]] static float ClampAngle(float angle, float min, float max);

    engine::Ref<FootstepController> _footstep;
    engine::Ref<PlayerHeightController> _heightController;
    float _viewrigTargetPitch = 0.f;
    float _speed = 0.f;
    float _rotationVelocity = 0.f;
    float _verticalVelocity = 0.f;
    float _terminalVelocity = 53.f;
    float _fallTimeoutDelta = 0.f;
    engine::Ref<engine::PlayerInput> _playerInput;
    engine::Ref<engine::CharacterController> _controller;
    engine::Ref<BasekitInputs> _input;
};

}  // namespace game

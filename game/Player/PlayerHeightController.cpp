/*
 * Switches the boy between two postures, each a set of height, walking speed and step volume.
 * SitDown and GetUp first check that a change is possible, then apply speed and volume directly
 * and leave the height to a coroutine. The flag _isSit therefore names the posture chosen, which
 * the capsule may still be moving towards.
 */
#include "game/Player/PlayerHeightController.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "game/Player/FirstPersonController.h"

namespace game {

void PlayerHeightController::Reflect(engine::TypeBuilder<PlayerHeightController>& type) {
    type.Field("_sitHeight", &PlayerHeightController::_sitHeight, engine::FieldRange::AtLeast(0))
        .Field("_standHeight", &PlayerHeightController::_standHeight, engine::FieldRange::AtLeast(0))
        .Field("_sitSpeed", &PlayerHeightController::_sitSpeed)
        .Field("_standSpeed", &PlayerHeightController::_standSpeed)
        .Field("_characterController", &PlayerHeightController::_characterController)
        .Field("_footstep", &PlayerHeightController::_footstep)
        .Field("_cameraRoot", &PlayerHeightController::_cameraRoot)
        .Field("_firstPersonController", &PlayerHeightController::_firstPersonController)
        .Field("_layerMask", &PlayerHeightController::_layerMask)
        .Method("ChangeState", &PlayerHeightController::ChangeState)
        .Method("SitDown", &PlayerHeightController::SitDown)
        .Method("GetUp", &PlayerHeightController::GetUp);
}

void PlayerHeightController::ChangeState() {
    // The flag is not flipped here but by the method called, and only on success, so a refused
    // stand is tried again on the next press.
    if (_isSit) {
        GetUp();
    } else {
        SitDown();
    }
}

void PlayerHeightController::SitDown() {
    if (!CanChange()) {
        return;
    }
    // Read before _isSit is overwritten. Calling SitDown while already crouched applies the values
    // and raises the event again, but emits no second trace.
    const bool changed = !_isSit;
    ChangeHeight(_sitHeight);
    ChangeSpeed(_sitSpeed);
    ChangeStepVolume(_sitVolume);
    _isSit = true;
    if (changed) {
        GetWorld().GetTrace().Emit("player", "crouch");
    }
    OnChangeState.Raise(0.3f);
}

void PlayerHeightController::GetUp() {
    if (!CanChange()) {
        return;
    }
    // Tested before anything is altered, so a refusal leaves height, speed, volume and flag as
    // they were.
    if (CheckCelling()) {
        GetWorld().GetTrace().Emit("player", "stand refused: ceiling");
        return;
    }
    const bool changed = _isSit;
    ChangeHeight(_standHeight);
    ChangeSpeed(_standSpeed);
    ChangeStepVolume(_standVolume);
    _isSit = false;
    if (changed) {
        GetWorld().GetTrace().Emit("player", "stand");
    }
    OnChangeState.Raise(1.f);
}

void PlayerHeightController::ChangeHeight(float height) {
    // HeightRoutine is the only coroutine this class starts, so nothing else of its own is
    // stopped. Two left running would pull the capsule towards different heights.
    StopAllCoroutines();  // a change still under way ends where it is
    StartCoroutine(HeightRoutine(height));
}

void PlayerHeightController::ChangeSpeed(float speed) {
    _firstPersonController->MoveSpeed = speed;
}

void PlayerHeightController::ChangeStepVolume(float volume) {
    _footstep->SetVolume(volume);
}

bool PlayerHeightController::CheckCelling() const {
    const engine::PhysicsWorld* physics = GetWorld().FindModule<engine::PhysicsWorld>();
    // With no physics module there is nothing to test against, and standing is allowed.
    if (physics == nullptr) {
        return false;
    }
    const glm::vec3 start = _characterController->GetTransform().Position();
    engine::RaycastHit hit;
    return physics->Linecast(start, start + glm::vec3(0.f, _standHeight, 0.f),
                             static_cast<std::uint32_t>(_layerMask), hit);
}

engine::Routine PlayerHeightController::HeightRoutine(float height) {
    // No final snap: the capsule rests within EPS of the target.
    while (std::abs(_characterController->Height() - height) > EPS) {
        co_await engine::WaitForEndOfFrame{};
        const float fraction = engine::math::Clamp01(GetWorld().Time().DeltaTime() * _changeSpeed);
        _characterController->SetHeight(engine::math::Lerp(_characterController->Height(), height, fraction));
        // Read back from the controller, so the camera and centre follow the height it really
        // holds.
        const float newHeight = _characterController->Height();

        engine::Transform& cameraRoot = _cameraRoot->GetTransform();
        glm::vec3 cameraPosition = cameraRoot.LocalPosition();
        cameraPosition.y = newHeight;
        cameraRoot.SetLocalPosition(cameraPosition);

        // A centre at half the height keeps the capsule's bottom at the object's origin: at 1.8 m
        // the centre is 0.9 and the capsule spans 0 to 1.8, so the feet stay put.
        _centerY = newHeight * 0.5f;
        glm::vec3 center = _characterController->Center();
        center.y = _centerY;
        _characterController->SetCenter(center);
    }
}

bool PlayerHeightController::CanChange() {
    // ChangeHeight, ChangeSpeed and ChangeStepVolume use these references without testing them, so
    // SitDown and GetUp must both pass this check first.
    const char* missing = !_characterController     ? "_characterController"
                          : !_footstep              ? "_footstep"
                          : !_cameraRoot            ? "_cameraRoot"
                          : !_firstPersonController ? "_firstPersonController"
                                                    : nullptr;
    if (missing == nullptr) {
        return true;
    }
    GetWorld().Log().Error(TypeName() + " on '" + GetGameObject().Name() + "': " + missing +
                           " is not set, so the boy cannot crouch or stand; set it in the player template");
    return false;
}

}  // namespace game

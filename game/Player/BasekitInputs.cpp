/*
 * Stores the player's input and smooths the look value. LookInput writes `look` at once and keeps
 * the largest sample as the held value; Update then lets that held value decay and copies it over
 * `look`. `_isLookUpdated` carries a new peak past one Update, so the decay starts a frame later.
 */
#include "game/Player/BasekitInputs.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/device/Cursor.h"
#include "engine/math/MathUtil.h"

namespace game {

void BasekitInputs::Reflect(engine::TypeBuilder<BasekitInputs>& type) {
    type.Field("move", &BasekitInputs::move)
        .Field("look", &BasekitInputs::look)
        .Field("sitOrStand", &BasekitInputs::sitOrStand)
        .Field("analogMovement", &BasekitInputs::analogMovement)
        .Field("cursorLocked", &BasekitInputs::cursorLocked)
        .Field("cursorInputForLook", &BasekitInputs::cursorInputForLook)
        .Field("lookDamping", &BasekitInputs::lookDamping)
        .Method("OnMove", &BasekitInputs::OnMove)
        .Method("OnLook", &BasekitInputs::OnLook)
        .Method("OnSitOrStand", &BasekitInputs::OnSitOrStand)
        .Method("MoveInput", &BasekitInputs::MoveInput)
        .Method("LookInput", &BasekitInputs::LookInput)
        .Method("SitOrStandInput", &BasekitInputs::SitOrStandInput)
        .Method("SetCursorState", &BasekitInputs::SetCursorState);
}

void BasekitInputs::OnLook(glm::vec2 value) {
    // Gates only this message; a direct call of LookInput still sets the view.
    if (cursorInputForLook) {
        LookInput(value);
    }
}

namespace {

bool IsFinite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

void BasekitInputs::LookInput(glm::vec2 newLookDirection) {
    if (!IsFinite(newLookDirection)) {
        return;  // held, it would never be replaced and the view would stay broken
    }
    look = newLookDirection;
    // Squared lengths order the same way as lengths. With (3, 4) held, 25, a sample of (0, 4), 16,
    // sets `look` but leaves the held value, so the next decay step overwrites it.
    if (glm::dot(newLookDirection, newLookDirection) > glm::dot(_cashedLook, _cashedLook)) {
        _isLookUpdated = true;
        _cashedLook = newLookDirection;
    }
}

void BasekitInputs::Update() {
    if (_isLookUpdated) {
        _isLookUpdated = false;  // a new peak is used unchanged for this frame
        return;
    }
    // With nothing held there is nothing to decay, and `look` is left as it is.
    if (glm::dot(_cashedLook, _cashedLook) != 0.f) {
        // `_velocity` carries the smoothing's speed from one frame to the next, so it must not be
        // reset between steps.
        _cashedLook = engine::math::SmoothDamp(_cashedLook, glm::vec2(0.f), _velocity, lookDamping,
                                               engine::math::NoSpeedLimit, GetWorld().Time().DeltaTime());
        if (!IsFinite(_cashedLook) || !IsFinite(_velocity)) {
            // A held value too large for the smoothing comes to rest at once.
            _cashedLook = glm::vec2(0.f);
            // Cleared along with the held value, since a speed that is not finite would spoil the
            // next smoothing too.
            _velocity = glm::vec2(0.f);
        }
        look = _cashedLook;
    }
}

void BasekitInputs::OnApplicationFocus(bool /*hasFocus*/) {
    // Applied on losing focus as well as on gaining it, as the parameter is not used.
    SetCursorState(cursorLocked);
}

void BasekitInputs::SetCursorState(bool newState) {
    if (auto* cursor = GetWorld().FindModule<engine::Cursor>()) {
        cursor->SetLockState(newState ? engine::CursorLockState::Locked : engine::CursorLockState::None);
    }
}

}  // namespace game

/*
 * Owns one control-map instance and turns its actions into the component's events and action
 * pointers. Awake builds the instance, resolves the joystick rectangle, subscribes the handlers
 * and only then enables input. After that the input system drives everything through
 * notifications: interact handlers raise the two events, and on mobile a touch-down handler picks
 * the finger that looks. OnDestroy stops the actions, and when creation failed both the pointers
 * and the handlers stay unused.
 */
#include "game/CustomInput/PlayerInputSystem.h"

#include <glm/vec2.hpp>

#include "engine/core/World.h"
#include "engine/input/ActionNotification.h"
#include "engine/input/InputAction.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/RectArea.h"
#include "game/CustomInput/PlayerInputActions.h"
#include "game/Infrastructure/Entry.h"

namespace game {

void PlayerInputSystem::Reflect(engine::TypeBuilder<PlayerInputSystem>& type) {
    // When content leaves this field unset, the reference stays empty and ReadMoveRect takes its
    // fallback path.
    type.Field("moveJoystick", &PlayerInputSystem::moveJoystick);
}

// Constructor and destructor are defined here because the header only forward-declares
// PlayerInputActions, and unique_ptr needs the complete type to delete it.
PlayerInputSystem::PlayerInputSystem() = default;
PlayerInputSystem::~PlayerInputSystem() = default;

void PlayerInputSystem::Awake() {
    if (!Entry::Instance) {
        GetWorld().Log().Warning(TypeName() + " on '" + GetGameObject().Name() +
                                 "': created before the application root started, so it routes input as on "
                                 "desktop; create it after the root's first frame");
    }
    // Without an Entry instance this is false, so the touch handlers below are not added and look
    // stays on finger 0. The value is read once and not refreshed later.
    const bool isMobile = Entry::Instance && Entry::Instance->IsMobile();
    _playerInputActions = PlayerInputActions::CreateFor(*this);
    if (!_playerInputActions) {
        return;  // logged; inert
    }
    // Runs before any handler is added, so the first touch already finds the rectangle resolved.
    ReadMoveRect(isMobile);

    PlayerInputActions::PlayerActions& player = _playerInputActions->Player;
    if (isMobile) {
        // The same handler serves both phases; the second call for an unchanged position ends
        // early in ChangeLookAction.
        player.Touch0.Started().Add(this, &PlayerInputSystem::UpdateLookTouch);
        player.Touch0.Performed().Add(this, &PlayerInputSystem::UpdateLookTouch);
    }
    player.InteractStart.Performed().Add(this, &PlayerInputSystem::StartInteract);
    player.InteractEnd.Performed().Add(this, &PlayerInputSystem::EndInteract);

    // Plain pointers to actions owned by _playerInputActions; they stay usable because that
    // instance is held until the component itself is destroyed.
    _touch0Del = &player.Touch0Delta;
    _touch1Del = &player.Touch1Delta;
    _pointerPos = &player.PointerPos;
    _lookAction = _touch0Del;

    // Enabled last, so no notification can arrive while _touch0Del and _touch1Del are still null.
    _playerInputActions->Enable();
}

void PlayerInputSystem::ReadMoveRect(bool isMobile) {
    if (moveJoystick) {
        _moveRect = moveJoystick->Area();  // a stick without one reports it itself
        return;
    }
    const std::string message = TypeName() + " on '" + GetGameObject().Name() +
                                "': moveJoystick is not set, so no touch counts as on the joystick";
    if (isMobile) {
        GetWorld().Log().Error(message + " and finger 0 always looks; set it to the movement joystick");
    } else {
        GetWorld().Log().Warning(message + "; set it to the movement joystick");
    }
}

void PlayerInputSystem::OnDestroy() {
    // Awake found no usable control map, so nothing was enabled or subscribed.
    if (!_playerInputActions) {
        return;
    }
    _playerInputActions->Disable();
    _playerInputActions->Dispose();
    // Harmless on desktop, where it was never added; the perform subscription went with Dispose.
    _playerInputActions->Player.Touch0.Started().Remove(this, &PlayerInputSystem::UpdateLookTouch);
}

void PlayerInputSystem::StartInteract(const engine::ActionNotification& /*context*/) {
    GetWorld().GetTrace().Emit("input", "interact start");
    OnInteractStarted.Raise();
}

void PlayerInputSystem::EndInteract(const engine::ActionNotification& /*obj*/) {
    GetWorld().GetTrace().Emit("input", "interact end");
    OnInteractPerformed.Raise();
}

// Compares where finger 0 went down with the joystick rectangle. A press inside it selects
// _touch1Del, so the trace reads "look finger 1"; a later press outside selects _touch0Del again.
// With no rectangle, onJoystick is false and finger 0 looks.
void PlayerInputSystem::UpdateLookTouch(const engine::ActionNotification& context) {
    const glm::vec2 touchStart = context.ReadValue<glm::vec2>();
    const bool onJoystick =
        _moveRect && _moveRect->ContainsLocal(_moveRect->ScreenPointToLocalPoint(touchStart));
    // Finger 0 walks on the joystick, so the second finger looks.
    ChangeLookAction(onJoystick ? _touch1Del : _touch0Del);
}

void PlayerInputSystem::ChangeLookAction(engine::InputAction* action) {
    // Keeps the trace to real changes: repeated touches on the same side of the joystick's edge
    // emit nothing.
    if (action == _lookAction) {
        return;
    }
    _lookAction = action;
    GetWorld().GetTrace().Emit("input", action == _touch1Del ? "look finger 1" : "look finger 0");
}

}  // namespace game

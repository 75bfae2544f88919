#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class ActionNotification;
class InputAction;
class OnScreenStick;
class RectArea;
}  // namespace engine

namespace game {

class PlayerInputActions;

/// Routes the control map's interact, pointer and touch actions to the game. Owns one control-map
/// instance from creation to destruction.
///
/// - OnInteractStarted / OnInteractPerformed: raised during the input phase when the left mouse
///   button or a touch goes down / comes up, on every platform (trace "input": "interact start",
///   "interact end").
/// - LookAction: on phones, the finger whose movement looks: "Touch1Delta" while finger 0 went
///   down on the movement joystick (that finger walks), else "Touch0Delta". It changes only when
///   finger 0 goes down (trace "input": "look finger 1" / "look finger 0"); on desktop it stays
///   "Touch0Delta".
///
/// A missing control map or input system is logged when the component is created and leaves it
/// inert: no events, and LookAction and PointerPos read nullptr.
class PlayerInputSystem : public engine::Component {
public:
    /// Content field "moveJoystick" (the movement joystick; only its rectangle is read).
    static void Reflect(engine::TypeBuilder<PlayerInputSystem>& type);

    PlayerInputSystem();
    ~PlayerInputSystem() override;

    engine::Event<> OnInteractStarted;    // the interact button or a touch went down
    engine::Event<> OnInteractPerformed;  // it was released

    /// The finger-movement action used for look ("Touch0Delta" or "Touch1Delta"), or nullptr
    /// while inert. Valid as long as the component.
    [[nodiscard]] engine::InputAction* LookAction() const { return _lookAction; }
    /// "PointerPos": the mouse or primary-touch position in pixels, or nullptr while inert.
    /// Valid as long as the component.
    [[nodiscard]] engine::InputAction* PointerPos() const { return _pointerPos; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartInteract(const engine::ActionNotification& context);
    void EndInteract(const engine::ActionNotification& obj);
    void UpdateLookTouch(const engine::ActionNotification& context);
    void ChangeLookAction(engine::InputAction* action);
    void ReadMoveRect(bool isMobile);

    engine::Ref<engine::OnScreenStick> moveJoystick;
    engine::InputAction* _lookAction = nullptr;
    engine::InputAction* _pointerPos = nullptr;
    std::unique_ptr<PlayerInputActions> _playerInputActions;
    engine::Ref<engine::RectArea> _moveRect;  // absent: the joystick holds no point
    engine::InputAction* _touch0Del = nullptr;
    engine::InputAction* _touch1Del = nullptr;
};

}  // namespace game

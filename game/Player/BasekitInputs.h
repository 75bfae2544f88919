#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

/// The player's input state on the player object: the current move, look and sit-or-stand
/// values. The input component writes them through its "OnMove", "OnLook" and "OnSitOrStand"
/// messages; on phones UICanvasControllerInput writes them. FirstPersonController reads them
/// every frame.
///
/// Look hold: a sample larger than the held value becomes the held value and is used unchanged
/// for one frame; after that, every frame replaces `look` by the held value decaying towards zero
/// (critically damped, `lookDamping` seconds, scaled time), so a smaller sample lasts only until
/// the next frame step.
class BasekitInputs : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<BasekitInputs>& type);

    // Messages of the input component.
    void OnMove(glm::vec2 value) { MoveInput(value); }
    /// Ignored while `cursorInputForLook` is false.
    void OnLook(glm::vec2 value);
    /// The button's pressed state: true on the press, false on the release.
    void OnSitOrStand(bool value) { SitOrStandInput(value); }

    void MoveInput(glm::vec2 newMoveDirection) { move = newMoveDirection; }
    /// Sets `look`; a sample longer than the held one becomes the new held value.
    void LookInput(glm::vec2 newLookDirection);
    void SitOrStandInput(bool newsitState) { sitOrStand = newsitState; }
    /// Locks the mouse cursor when `newState`, frees it otherwise (nothing without a Cursor module).
    void SetCursorState(bool newState);

    glm::vec2 move{0.f};          // x to the right, y forward
    glm::vec2 look{0.f};          // x turns right, y tilts the view down
    bool sitOrStand = false;      // a press waiting for the controller
    bool analogMovement = false;  // the length of `move` scales the speed
    bool cursorLocked = true;     // lock state applied on every focus change
    bool cursorInputForLook = true;
    float lookDamping = 0.f;  // seconds

protected:
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    glm::vec2 _cashedLook{0.f};
    glm::vec2 _velocity{0.f};
    bool _isLookUpdated = false;
};

}  // namespace game

/*
 * Forwards each on-screen control to the matching setter of one shared input object and keeps no
 * state of its own, so the values last only as long as that object holds them.
 */
#include "game/Player/UICanvasControllerInput.h"

#include "game/Player/BasekitInputs.h"

namespace game {

void UICanvasControllerInput::Reflect(engine::TypeBuilder<UICanvasControllerInput>& type) {
    type.Field("basekitInputs", &UICanvasControllerInput::basekitInputs)
        .Method("VirtualMoveInput", &UICanvasControllerInput::VirtualMoveInput)
        .Method("VirtualLookInput", &UICanvasControllerInput::VirtualLookInput)
        .Method("VirtualSitInput", &UICanvasControllerInput::VirtualSitInput);
}

void UICanvasControllerInput::VirtualMoveInput(glm::vec2 virtualMoveDirection) {
    basekitInputs->MoveInput(virtualMoveDirection);
}

void UICanvasControllerInput::VirtualLookInput(glm::vec2 virtualLookDirection) {
    basekitInputs->LookInput(virtualLookDirection);
}

// Despite the parameter's name, the state goes to the sit-or-stand input.
void UICanvasControllerInput::VirtualSitInput(bool virtualJumpState) {
    basekitInputs->SitOrStandInput(virtualJumpState);
}

}  // namespace game

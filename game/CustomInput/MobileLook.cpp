/*
 * Feeds finger movement to the view on mobile: each frame it reads the look action, flips the
 * signs, scales each axis and hands the result to the canvas controller. Zero movement is passed
 * on like any other. The only state kept between frames is the flag that limits the
 * missing-reference message to one.
 */
#include "game/CustomInput/MobileLook.h"

#include "engine/core/World.h"
#include "engine/input/InputAction.h"
#include "game/CustomInput/PlayerInputSystem.h"
#include "game/Infrastructure/Entry.h"
#include "game/Player/UICanvasControllerInput.h"

namespace game {

void MobileLook::Reflect(engine::TypeBuilder<MobileLook>& type) {
    type.Field("horizontalSpeed", &MobileLook::horizontalSpeed)
        .Field("verticalSpeed", &MobileLook::verticalSpeed)
        .Field("invertXOutputValue", &MobileLook::invertXOutputValue)
        .Field("invertYOutputValue", &MobileLook::invertYOutputValue)
        .Field("inputSystem", &MobileLook::inputSystem)
        .Field("canvasControllerInput", &MobileLook::canvasControllerInput);
}

void MobileLook::Update() {
    // Without an application root the platform is unknown and the frame is skipped. The test is
    // repeated each frame, so looking begins once the root exists.
    if (!Entry::Instance || !Entry::Instance->IsMobile()) {
        return;
    }
    if (!inputSystem || !canvasControllerInput) {
        // This runs every frame, so the flag keeps the log from filling up. It is not cleared
        // again, so a reference lost later goes unreported, and when both are missing only
        // inputSystem is named.
        if (!_missingReferenceReported) {
            _missingReferenceReported = true;
            GetWorld().Log().Error(
                TypeName() + " on '" + GetGameObject().Name() +
                "': " + (inputSystem ? "canvasControllerInput" : "inputSystem") +
                " is not set (or was destroyed), so touches do not look; set it in the scene");
        }
        return;
    }
    const engine::InputAction* lookAction = inputSystem->LookAction();
    if (lookAction == nullptr) {
        return;  // the input system is inert and said why
    }
    glm::vec2 delta = lookAction->ReadValue<glm::vec2>();
    delta = ApplyInversionFilter(delta);
    // With the default settings a movement of (10, 10) was inverted to (10, -10) and becomes
    // (0.01, -0.003) here.
    delta = ApplySpeedModification(delta);
    canvasControllerInput->VirtualLookInput(delta);
}

glm::vec2 MobileLook::ApplyInversionFilter(glm::vec2 delta) const {
    if (invertXOutputValue) {
        delta.x = -delta.x;
    }
    if (invertYOutputValue) {
        delta.y = -delta.y;
    }
    return delta;
}

glm::vec2 MobileLook::ApplySpeedModification(glm::vec2 delta) const {
    return {delta.x * horizontalSpeed, delta.y * verticalSpeed};
}

}  // namespace game

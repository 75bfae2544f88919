/*
 * Registers both inline methods by name; the OnChangeState event itself is not registered.
 */
#include "game/Player/VisionDistanceController.h"

namespace game {

void VisionDistanceController::Reflect(engine::TypeBuilder<VisionDistanceController>& type) {
    type.Method("Activate", &VisionDistanceController::Activate)
        .Method("Deactivate", &VisionDistanceController::Deactivate);
}

}  // namespace game

#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

class BasekitInputs;

/// Bridge from the on-screen controls and the touch look to the player's input state. Each
/// operation writes through `basekitInputs`; an unset reference is a logged error of the call.
class UICanvasControllerInput : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<UICanvasControllerInput>& type);

    void VirtualMoveInput(glm::vec2 virtualMoveDirection);
    /// Writes the look whatever `cursorInputForLook` holds.
    void VirtualLookInput(glm::vec2 virtualLookDirection);
    /// True on press, false on release.
    void VirtualSitInput(bool virtualJumpState);

    engine::Ref<BasekitInputs> basekitInputs;
};

}  // namespace game

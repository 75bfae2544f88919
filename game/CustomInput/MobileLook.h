#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

class PlayerInputSystem;
class UICanvasControllerInput;

/// On phones, turns the looking finger's movement (PlayerInputSystem::LookAction) into look input
/// every frame: inverted where asked, then scaled, and written through
/// UICanvasControllerInput::VirtualLookInput. With the defaults a movement of (dx, dy) pixels
/// writes (0.001 dx, -0.0003 dy). Does nothing on desktop. No smoothing or dead zone here.
class MobileLook : public engine::Component {
public:
    /// Content fields "horizontalSpeed", "verticalSpeed", "invertXOutputValue",
    /// "invertYOutputValue", "inputSystem", "canvasControllerInput".
    static void Reflect(engine::TypeBuilder<MobileLook>& type);

protected:
    void Update() override;

private:
    [[nodiscard]] glm::vec2 ApplyInversionFilter(glm::vec2 delta) const;
    [[nodiscard]] glm::vec2 ApplySpeedModification(glm::vec2 delta) const;

    float horizontalSpeed = 0.001f;  // look units per pixel across
    float verticalSpeed = 0.0003f;   // look units per pixel up and down
    bool invertXOutputValue = false;
    bool invertYOutputValue = true;  // a finger moving up tilts the view up
    engine::Ref<PlayerInputSystem> inputSystem;
    engine::Ref<UICanvasControllerInput> canvasControllerInput;
    bool _missingReferenceReported = false;
};

}  // namespace game

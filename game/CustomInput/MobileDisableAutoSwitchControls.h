#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class PlayerInput;
}

namespace game {

/// Turns off the automatic control-scheme switching of the player's input component when it
/// starts, on every platform, so a touch never switches the player away from the scheme it has.
class MobileDisableAutoSwitchControls : public engine::Component {
public:
    /// Content field "playerInput"; method "DisableAutoSwitchControls".
    static void Reflect(engine::TypeBuilder<MobileDisableAutoSwitchControls>& type);

    /// Sets `playerInput` to never switch control schemes by itself. An unset reference is logged.
    void DisableAutoSwitchControls();

    engine::Ref<engine::PlayerInput> playerInput;

protected:
    void Start() override;
};

}  // namespace game

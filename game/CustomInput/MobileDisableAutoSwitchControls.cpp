/*
 * Switches off automatic control-scheme switching on the wired player input, once at start and
 * again whenever the reflected method is called.
 */
#include "game/CustomInput/MobileDisableAutoSwitchControls.h"

#include "engine/core/World.h"
#include "engine/input/PlayerInput.h"

namespace game {

void MobileDisableAutoSwitchControls::Reflect(engine::TypeBuilder<MobileDisableAutoSwitchControls>& type) {
    type.Field("playerInput", &MobileDisableAutoSwitchControls::playerInput)
        .Method("DisableAutoSwitchControls", &MobileDisableAutoSwitchControls::DisableAutoSwitchControls);
}

void MobileDisableAutoSwitchControls::Start() {
    DisableAutoSwitchControls();
}

void MobileDisableAutoSwitchControls::DisableAutoSwitchControls() {
    // The reference is tested at each call, not just at start, so a call made after it has been
    // set still takes effect. Until then the switching stays as it was.
    if (!playerInput) {
        GetWorld().Log().Error(TypeName() + " on '" + GetGameObject().Name() +
                               "': playerInput is not set (or was destroyed), so control schemes "
                               "still switch by themselves; set it to the player's PlayerInput");
        return;
    }
    playerInput->SetAutoSwitchSchemes(false);
}

}  // namespace game

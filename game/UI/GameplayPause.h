#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/UI/SettingsView.h"

namespace engine {
class InputSystem;
}

namespace game {

/// The settings panel of a level, which doubles as the pause screen: while it is open the game's
/// time scale is 0, so everything counted in scaled time stops. The Escape key (a plain key query,
/// checked every frame, also while paused) only opens it: pressed while open it opens it again,
/// raising OnPause once more. The hide button closes it; the menu button closes it, then leaves
/// for the menu and asks for an interstitial.
///
/// Each change of the time scale is traced: `time scale 0`, `time scale 1`.
class GameplayPause : public SettingsView {
public:
    /// Content field "_menu" besides the panel's.
    static void Reflect(engine::TypeBuilder<GameplayPause>& type);

    /// The panel's checks, and a missing menu button.
    void CheckFields(engine::FieldCheck& check) const override;

protected:
    void Awake() override;
    void Update() override;

    void Resume() override;
    void Pause() override;
    void SetMethods() override;

private:
    void LeaveMenu();
    void SetTimeScale(float scale);
    /// Tells the cursor-lock service; it changes nothing, the input state locks the cursor.
    void CallCursor(bool paused);

    engine::Ref<engine::Button> _menu;
    const engine::InputSystem* _input = nullptr;
};

}  // namespace game

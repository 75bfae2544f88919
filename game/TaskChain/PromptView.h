#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"

namespace engine {
class InputSystem;
}

namespace game {

class Prompts;

/// The hint button on the boy's interface: shown while a task runs, hidden when one is done or a
/// hint has been bought. A click, or the I key while the button shows (also during its lock and
/// while the game is paused), asks for a rewarded ad and locks the button for 1 s of game time;
/// the reward places the marker. Sits on an object that stays active while the button hides.
/// Traces (channel "hint"): `button shown`, `button hidden`.
class PromptView : public engine::Component {
public:
    static constexpr float LockSeconds = 1.f;

    static void Reflect(engine::TypeBuilder<PromptView>& type);
    void CheckFields(engine::FieldCheck& check) const override;

    /// Called once by the player's construction with the level's hints.
    void Construct(Prompts& prompts);
    /// The reward of the ad asked for: hides the button and places the marker.
    void OnRewarded();

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowPrompt();
    void ShowButton();
    void HideButton();
    void ActivateButton();
    void SetButtonShown(bool shown);

    engine::Ref<engine::Button> _promptButton;
    engine::Ref<Prompts> _prompts;
    const engine::InputSystem* _input = nullptr;
};

}  // namespace game

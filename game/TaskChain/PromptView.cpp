/*
 * Runs the hint button from request to reward. A click or the key leads to ShowPrompt, which asks
 * for the ad; the reward comes back through OnRewarded, which has Prompts place the marker. The
 * task events of Prompts decide when the button shows. Construct has to run first, as it stores
 * _prompts and adds the listeners.
 */
#include "game/TaskChain/PromptView.h"

#include "engine/content/FieldCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "game/Ads/AdController.h"
#include "game/Infrastructure/Entry.h"
#include "game/TaskChain/Prompts.h"

namespace game {

void PromptView::Reflect(engine::TypeBuilder<PromptView>& type) {
    type.Field("_promptButton", &PromptView::_promptButton)
        .Method("ActivateButton", &PromptView::ActivateButton);
}

void PromptView::Construct(Prompts& prompts) {
    _prompts = engine::Ref<Prompts>(prompts);
    // Hidden until Prompts reports a started task.
    HideButton();
    engine::Ref<PromptView> self(this);
    // Without a button the Prompts listeners are still added; SetButtonShown then returns at once.
    if (_promptButton) {
        _promptButton->OnClick().AddListener([self] {
            if (self) {
                self->ShowPrompt();
            }
        });
    } else {
        GetWorld().Log().Error("PromptView '" + GetGameObject().Name() + "': _promptButton is not set");
    }
    prompts.OnTaskCompleted.Add([self] {
        if (self) {
            self->HideButton();
        }
    });
    prompts.OnTaskStarted.Add([self] {
        if (self) {
            self->ShowButton();
        }
    });
}

void PromptView::CheckFields(engine::FieldCheck& check) const {
    if (!check.IsSet(_promptButton)) {
        check.Error("_promptButton", "not set; a hint can never be asked for");
    }
}

void PromptView::Awake() {
    _input = GetWorld().FindModule<engine::InputSystem>();
}

// Tests whether the button is active, not whether it is interactable, which is why the key still
// works during the lock.
void PromptView::Update() {
    // A plain key query, not the control map: the key works on every platform and while paused.
    if (_input != nullptr && _input->GetKeyDown(engine::Key::I) && _promptButton &&
        _promptButton->GetGameObject().ActiveSelf()) {
        ShowPrompt();
    }
}

// Needs a button: a click comes from one, and Update tests for it. Without an Entry it returns
// before the lock, leaving the button usable.
void PromptView::ShowPrompt() {
    if (!Entry::Instance) {
        GetWorld().Log().Error("PromptView '" + GetGameObject().Name() + "': no Entry to ask for an ad");
        return;
    }
    engine::Ref<PromptView> self(this);
    Entry::Instance->GetAdController().ShowRewarded(engine::Ref<engine::Object>(this), [self] {
        if (self) {
            self->OnRewarded();
        }
    });
    _promptButton->SetInteractable(false);
    // Ends the lock through the method name registered in Reflect, so the two strings must agree.
    Invoke("ActivateButton", LockSeconds);
}

void PromptView::ActivateButton() {
    if (_promptButton) {
        _promptButton->SetInteractable(true);
    }
}

void PromptView::OnRewarded() {
    // The button is hidden first; if no task is running by now, CreatePrompt places nothing and
    // the button stays hidden.
    HideButton();
    if (_prompts) {
        _prompts->CreatePrompt();
    }
}

void PromptView::ShowButton() {
    SetButtonShown(true);
}

void PromptView::HideButton() {
    SetButtonShown(false);
}

void PromptView::SetButtonShown(bool shown) {
    if (!_promptButton) {
        return;
    }
    engine::GameObject& button = _promptButton->GetGameObject();
    // Acts only on a real change, so hiding a hidden button leaves no trace line.
    if (button.ActiveSelf() != shown) {
        button.SetActive(shown);
        GetWorld().GetTrace().Emit("hint", shown ? "button shown" : "button hidden");
    }
}

}  // namespace game

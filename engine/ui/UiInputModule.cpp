#include "engine/ui/UiInputModule.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/OnScreenControl.h"

namespace engine {

namespace {

const InputSystem& RequireInput(const World& world) {
    const InputSystem* input = world.FindModule<InputSystem>();
    if (input == nullptr) {
        throw std::logic_error(
            "UiInputModule needs the world's InputSystem: add AddModule<InputSystem>(...) before "
            "AddModule<UiInputModule>(world)");
    }
    return *input;
}

}  // namespace

UiInputModule::UiInputModule(World& world) : _input(RequireInput(world)) {}

void UiInputModule::Register(OnScreenControl& control) {
    _controls.push_back(&control);
}

void UiInputModule::Unregister(OnScreenControl& control) {
    for (Pointer& pointer : _pointers) {
        if (pointer.holder == &control) {
            pointer.holder = nullptr;
        }
    }
    const auto found = std::find(_controls.begin(), _controls.end(), &control);
    if (found == _controls.end()) {
        return;
    }
    if (_routing) {
        *found = nullptr;  // the walk goes by index; close the gap afterwards
        _compactNeeded = true;
    } else {
        _controls.erase(found);
    }
}

void UiInputModule::OnInputPhase() {
    // Route each input update once, even if the phase ran again without one.
    if (_input.UpdateCount() == _routedUpdate) {
        return;
    }
    _routedUpdate = _input.UpdateCount();
    _routing = true;
    RouteTouches();
    RouteMouse();
    _routing = false;
    if (_compactNeeded) {
        _compactNeeded = false;
        _controls.erase(std::remove(_controls.begin(), _controls.end(), nullptr), _controls.end());
    }
}

void UiInputModule::RouteTouches() {
    const auto touches = _input.GetTouchscreen().Touches();
    for (int slot = 0; slot < Touchscreen::MaxTouches; ++slot) {
        const Touchscreen::Touch& touch = touches[static_cast<std::size_t>(slot)];
        Pointer& pointer = _pointers[static_cast<std::size_t>(slot)];
        if (touch.phase == TouchPhase::None) {
            if (pointer.tracked) {  // ended without being seen to end; never leave a control held
                pointer.tracked = false;
                Release(slot);
            }
            continue;
        }
        // A slot keeps an ended touch for one whole update, so a touch is never replaced unseen.
        if (!pointer.tracked) {
            pointer.tracked = true;
            Press(slot, touch.startPosition);
        }
        Drag(slot, touch.position);
        if (touch.phase == TouchPhase::Ended) {
            pointer.tracked = false;
            Release(slot, touch.position);
        }
    }
}

void UiInputModule::RouteMouse() {
    const Mouse& mouse = _input.GetMouse();
    const bool wentDown = mouse.WentDown(MouseButton::Left);
    const bool wentUp = mouse.WentUp(MouseButton::Left);
    const bool held = mouse.IsHeld(MouseButton::Left);
    // Both edges in one update: held now means it came up, then went down again; otherwise the
    // press came first. A hold that began on no control stays ignored until it lifts.
    if (wentUp && held) {
        Release(MousePointer, mouse.Position());
    }
    if (wentDown) {
        Press(MousePointer, mouse.Position());
    }
    if (held) {
        Drag(MousePointer, mouse.Position());
    } else if (wentUp || wentDown) {
        Release(MousePointer, mouse.Position());
    }
}

void UiInputModule::Press(int pointer, glm::vec2 screen) {
    Release(pointer);                            // a pointer holds one control at most
    const std::size_t count = _controls.size();  // controls enabled by a handler wait for the next press
    // Controls lying on top (an open list) first, then all in enable order.
    for (const bool onTopOnly : {true, false}) {
        for (std::size_t i = 0; i < count; ++i) {
            OnScreenControl* control = _controls[i];
            if (control != nullptr && (!onTopOnly || control->LiesOnTop()) && control->Accepts(screen)) {
                _pointers[static_cast<std::size_t>(pointer)].holder = control;
                control->BeginHold(screen);
                return;
            }
        }
    }
}

void UiInputModule::Drag(int pointer, glm::vec2 screen) {
    if (OnScreenControl* holder = _pointers[static_cast<std::size_t>(pointer)].holder) {
        holder->Drag(screen);
    }
}

void UiInputModule::Release(int pointer, std::optional<glm::vec2> liftAt) {
    OnScreenControl* holder = std::exchange(_pointers[static_cast<std::size_t>(pointer)].holder, nullptr);
    if (holder != nullptr) {
        holder->EndHold(liftAt);
    }
}

}  // namespace engine

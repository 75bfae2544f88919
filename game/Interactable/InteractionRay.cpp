/*
 * Turns the interact press and release into a call of Interact on what the boy points at. Start
 * subscribes to the input system and OnDestroy undoes it. On phones the press stores its target in
 * `_interactable` and the release must find the same one; on desktop the release alone decides.
 * Both paths share TryRaycastInteractable, which finds the camera and physics and casts the ray,
 * and both end in Use.
 */
#include "game/Interactable/InteractionRay.h"

#include <cstdint>

#include "engine/camera/Camera.h"
#include "engine/content/FieldCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/input/InputAction.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "game/CustomInput/PlayerInputSystem.h"
#include "game/Infrastructure/Entry.h"
#include "game/Interactable/Interactable.h"

namespace game {

namespace {

bool IsMobile() {
    // With no Entry instance the answer is false, so the desktop path is taken.
    return Entry::Instance && Entry::Instance->IsMobile();
}

}  // namespace

void InteractionRay::Reflect(engine::TypeBuilder<InteractionRay>& type) {
    // The range the level editor's slider gives it.
    type.Field("_maxDistance", &InteractionRay::_maxDistance, engine::FieldRange::From(1, 5))
        .Field("_layerMask", &InteractionRay::_layerMask)
        .Field("playerInputSystem", &InteractionRay::playerInputSystem);
}

Interactable* InteractionRay::TryGetInteractable(const engine::RaycastHit& hit) {
    // A hit without a collider gives nullptr, just like a collider whose object has no
    // Interactable.
    return hit.collider != nullptr ? hit.collider->GetGameObject().GetComponent<Interactable>() : nullptr;
}

void InteractionRay::CheckFields(engine::FieldCheck& check) const {
    if (!check.IsSet(playerInputSystem)) {
        check.Error("playerInputSystem",
                    "not set, so the boy can use nothing; set it to the player's PlayerInputSystem");
    }
}

void InteractionRay::Start() {
    if (!playerInputSystem) {
        GetWorld().Log().Error(Describe() +
                               ": playerInputSystem is not set, so the boy can use nothing; "
                               "set it to the player's PlayerInputSystem");
        // Leaves `_subscribed` false, so OnDestroy has nothing to remove.
        return;
    }
    playerInputSystem->OnInteractStarted.Add(this, &InteractionRay::HandleStartInteraction);
    playerInputSystem->OnInteractPerformed.Add(this, &InteractionRay::HandleEndInteraction);
    // Tells OnDestroy that the handlers were added. It tests the reference as well, since the
    // input system may be gone first.
    _subscribed = true;
}

void InteractionRay::OnDestroy() {
    // Both usually go with the player object; a ray removed alone must not be called afterwards.
    if (_subscribed && playerInputSystem) {
        playerInputSystem->OnInteractStarted.Remove(this, &InteractionRay::HandleStartInteraction);
        playerInputSystem->OnInteractPerformed.Remove(this, &InteractionRay::HandleEndInteraction);
    }
}

void InteractionRay::HandleStartInteraction() {
    // On desktop the press stores nothing, because the release casts its own ray.
    if (!IsMobile()) {
        return;
    }
    if (GameIsPaused()) {
        // Forgets the earlier target, so a press made while paused cannot be completed by a
        // release after the game resumes.
        _interactable = nullptr;
        return;
    }
    glm::vec2 pointer{0.f};
    // A miss or an unreadable pointer stores null, replacing the target of the previous press.
    _interactable =
        ReadPointer(pointer) ? engine::Ref<Interactable>(TryRaycastInteractable(pointer)) : nullptr;
}

void InteractionRay::HandleEndInteraction() {
    if (GameIsPaused()) {
        return;
    }
    if (!IsMobile()) {
        // Without a Screen module the centre is taken as half the default size, so the ray can
        // still be cast.
        const engine::Screen* screen = GetWorld().FindModule<engine::Screen>();
        PcInteraction(screen != nullptr
                          ? screen->Centre()
                          : glm::vec2(engine::Screen::DefaultWidth, engine::Screen::DefaultHeight) * 0.5f);
        return;
    }
    glm::vec2 pointer{0.f};
    if (!ReadPointer(pointer)) {
        return;
    }
    // The null test below is needed: a press and a release that both miss would otherwise compare
    // equal.
    Interactable* released = TryRaycastInteractable(pointer);
    // The press's target may have been destroyed since: a dead handle reads as none.
    if (released != nullptr && released == _interactable.Get()) {
        Use(*released);
    }
}

bool InteractionRay::GameIsPaused() {
    // The pause screen stops time; its clicks and touches are for its widgets, not the world behind.
    return GetWorld().Time().TimeScale() == 0.f;
}

void InteractionRay::PcInteraction(glm::vec2 screenPos) {
    if (Interactable* interactable = TryRaycastInteractable(screenPos)) {
        Use(*interactable);
    }
}

Interactable* InteractionRay::TryRaycastInteractable(glm::vec2 screenPos) {
    engine::World& world = GetWorld();
    // The main camera is looked up on first need and kept. While none is found, each attempt looks
    // again, so a camera that appears later is picked up.
    if (!_camera) {
        _camera = engine::Ref<engine::Camera>(engine::Camera::Main(world));
        if (!_camera) {
            // The flag limits the log to one message per component, not the lookup, which would
            // otherwise report at every press and release.
            if (!_missingCameraReported) {
                _missingCameraReported = true;
                world.Log().Error(Describe() +
                                  ": no main camera in the level, so the boy can use nothing; "
                                  "mark the player's camera as the main one");
            }
            return nullptr;
        }
    }
    const engine::PhysicsWorld* physics = world.FindModule<engine::PhysicsWorld>();
    if (physics == nullptr) {
        if (!_missingPhysicsReported) {
            _missingPhysicsReported = true;
            world.Log().Error(Describe() + ": the world has no physics, so the boy can use nothing");
        }
        return nullptr;
    }
    const engine::Ray ray = _camera->ScreenPointToRay(screenPos);
    engine::RaycastHit hit;
    // The cast keeps the bit pattern, so layer 31, the sign bit of the int, works too. A mask of 5
    // selects layers 0 and 2; the default 0 selects none.
    if (!physics->Raycast(ray.origin, ray.direction, _maxDistance, static_cast<std::uint32_t>(_layerMask),
                          hit)) {
        return nullptr;
    }
    return TryGetInteractable(hit);
}

bool InteractionRay::ReadPointer(glm::vec2& screenPos) const {
    // When this yields null, `screenPos` is left untouched and callers must not use it.
    const engine::InputAction* pointer = playerInputSystem ? playerInputSystem->PointerPos() : nullptr;
    if (pointer == nullptr) {
        return false;  // an inert input system has logged why
    }
    screenPos = pointer->ReadValue<glm::vec2>();
    return true;
}

void InteractionRay::Use(Interactable& interactable) {
    // Emitted before the call, so in the trace this line precedes what the object itself emits,
    // such as a door's "open".
    GetWorld().GetTrace().Emit("player", "use \"" + interactable.GetGameObject().Name() + "\"");
    interactable.Interact();
}

}  // namespace game

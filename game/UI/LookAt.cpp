/*
 * Keeps its object turned towards the main camera: Update faces the camera it holds, and while it
 * holds none it calls FindCamera only when the world's newest object differs from the one last
 * seen.
 */
#include "game/UI/LookAt.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/FacePoint.h"

namespace game {

void LookAt::Reflect(engine::TypeBuilder<LookAt>& /*type*/) {}

void LookAt::Start() {
    FindCamera();
}

void LookAt::Update() {
    if (!_camera) {
        const auto& objects = GetWorld().Objects();
        if (objects.empty() || objects.back()->InstanceId() == _newestObjectSeen) {
            return;
        }
        FindCamera();
        if (!_camera) {
            return;
        }
    }
    engine::FacePoint(GetGameObject().GetTransform(), _camera->GetGameObject().GetTransform().Position());
}

void LookAt::FindCamera() {
    engine::World& world = GetWorld();
    _camera = engine::Camera::Main(world);
    // Recorded even when no camera was found, so the next frame does not search again.
    _newestObjectSeen = world.Objects().empty() ? 0 : world.Objects().back()->InstanceId();
}

}  // namespace game

/*
 * Finds the virtual camera that has the view and traces the result whenever one is switched on or
 * off. No current camera is stored: each query walks the world's objects again.
 */
#include "engine/camera/VirtualCamera.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

namespace {

// With `except` null no camera is skipped, which is how Live uses it.
VirtualCamera* FirstOn(const World& world, const VirtualCamera* except) {
    for (const auto& object : world.Objects()) {
        if (!object->ActiveInHierarchy()) {
            continue;
        }
        for (VirtualCamera* camera : object->GetComponents<VirtualCamera>()) {
            if (camera != except && camera->IsActiveAndEnabled()) {
                return camera;
            }
        }
    }
    return nullptr;
}

}  // namespace

void VirtualCamera::Reflect(TypeBuilder<VirtualCamera>& /*type*/) {}

VirtualCamera* VirtualCamera::Live(const World& world) {
    return FirstOn(world, nullptr);
}

void VirtualCamera::OnEnable() {
    // An earlier camera may already have the view; the trace then names that one, not this.
    TraceView(Live(GetWorld()));
}

// Called while this camera may still read as on (the component is switched off after its hook).
void VirtualCamera::OnDisable() {
    // With no other camera on, the result is null and the trace reads "view main".
    TraceView(FirstOn(GetWorld(), this));
}

void VirtualCamera::TraceView(const VirtualCamera* live) const {
    GetWorld().GetTrace().Emit("camera", live != nullptr ? "view \"" + live->GetGameObject().Name() + "\""
                                                         : std::string("view main"));
}

}  // namespace engine

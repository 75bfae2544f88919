/*
 * Makes the camera and virtual camera components available to content under their type names.
 */
#include "engine/camera/CameraTypes.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterCameraTypes(TypeRegistry& types) {
    types.Register<Camera>("Camera");
    types.Register<VirtualCamera>("VirtualCamera");
}

}  // namespace engine

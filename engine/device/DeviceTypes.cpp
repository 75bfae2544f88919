/*
 * Enters SkyMaterial in the registry the caller passes, under that same name.
 */
#include "engine/device/DeviceTypes.h"

#include "engine/device/SkyMaterial.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterDeviceTypes(TypeRegistry& types) {
    types.Register<SkyMaterial>("SkyMaterial");
}

}  // namespace engine

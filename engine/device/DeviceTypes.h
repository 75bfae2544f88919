#pragma once

namespace engine {

class TypeRegistry;

/// Registers the device module's content types: the data asset "SkyMaterial".
void RegisterDeviceTypes(TypeRegistry& types);

}  // namespace engine

/*
 * Ties the content field "file" to the private member `_file`.
 */
#include "engine/device/SkyMaterial.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void SkyMaterial::Reflect(TypeBuilder<SkyMaterial>& type) {
    type.Field("file", &SkyMaterial::_file);
}

}  // namespace engine

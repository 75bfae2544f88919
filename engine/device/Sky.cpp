/*
 * Swaps the sky material and traces the change.
 */
#include "engine/device/Sky.h"

#include "engine/trace/Trace.h"

namespace engine {

void Sky::SetMaterial(Ref<SkyMaterial> material) {
    // Compares identity, not names; clearing an already empty sky stops here.
    if (material.Get() == _material.Get()) {
        return;
    }
    _material = std::move(material);
    _trace.Emit("sky", _material ? "\"" + _material->Name() + "\"" : std::string("none"));
}

}  // namespace engine

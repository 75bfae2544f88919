#pragma once

#include "engine/core/Ref.h"
#include "engine/core/WorldModule.h"
#include "engine/device/SkyMaterial.h"

namespace engine {

class Trace;

/// The sky drawn behind the scene. One per world: `world.AddModule<Sky>(world.GetTrace())`, found
/// with FindModule<Sky>(). It starts with no material (the renderer's plain background), and a
/// scene load brings it back to none, so a sky a scene set does not outlive it.
///
/// A change is something the player sees, so it is traced after the change, on channel "sky"
/// as `sky "NAME"` (the material's asset name) or `sky none`; setting the material it already has
/// traces nothing.
class Sky final : public WorldModule {
public:
    /// Writes to `trace`, which must outlive the module.
    explicit Sky(Trace& trace) : _trace(trace) {}

    /// The material drawn now; absent for the plain background.
    [[nodiscard]] const Ref<SkyMaterial>& Material() const { return _material; }
    /// Draws `material` from the next frame on (absent: the plain background); traces a change.
    void SetMaterial(Ref<SkyMaterial> material);

    void OnScenesReplaced() override { SetMaterial({}); }

private:
    Trace& _trace;
    Ref<SkyMaterial> _material;
};

}  // namespace engine

#pragma once

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

/// A view that takes over from the main camera while its object is active and it is enabled (the
/// catch view), and gives the view back when it goes off. When several are on, the first in object
/// creation order has the view. Trace (channel "camera"): `view "OBJECT"` when one takes the view,
/// `view main` when the main camera has it back.
class VirtualCamera final : public Component {
public:
    static void Reflect(TypeBuilder<VirtualCamera>& type);

    /// The virtual camera that has the view, or nullptr when the main camera has it. Cost O(objects
    /// and components). Valid until the end of the frame it is destroyed in.
    [[nodiscard]] static VirtualCamera* Live(const World& world);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void TraceView(const VirtualCamera* live) const;
};

}  // namespace engine

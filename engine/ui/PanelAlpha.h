#pragma once

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

/// One transparency for a panel and everything below it: 0 clear, 1 opaque.
/// The value is stored exactly as given, never clamped, so code that steps it (a fade adding 0.025
/// until it reaches 1) reads back what it wrote; drawing treats values outside 0..1 as the nearer
/// end. Changes are not traced: a fade would write a line per step, so the code that runs the fade
/// traces its start and end instead.
class PanelAlpha final : public Component {
public:
    /// Content field "alpha" (default 1); method "SetAlpha".
    static void Reflect(TypeBuilder<PanelAlpha>& type);

    [[nodiscard]] float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

private:
    float _alpha = 1.f;
};

}  // namespace engine

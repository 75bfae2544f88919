/*
 * Offers the panel's stored alpha to content with a 0 to 1 range, and its setter by name.
 */
#include "engine/ui/PanelAlpha.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void PanelAlpha::Reflect(TypeBuilder<PanelAlpha>& type) {
    type.Field("alpha", &PanelAlpha::_alpha, FieldRange::From(0, 1))
        .Method("SetAlpha", &PanelAlpha::SetAlpha);
}

}  // namespace engine

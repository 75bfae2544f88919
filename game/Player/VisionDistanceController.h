#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

/// A sight factor that level data may switch: Activate raises OnChangeState(0), Deactivate
/// OnChangeState(1). No code calls or follows it.
class VisionDistanceController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<VisionDistanceController>& type);

    void Activate() { OnChangeState.Raise(0.f); }
    void Deactivate() { OnChangeState.Raise(1.f); }

    engine::Event<float> OnChangeState;
};

}  // namespace game

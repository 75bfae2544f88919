#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class GameObject;
}

namespace game {

/// The desktop's centre mark: phones aim with the finger, so there it is hidden at creation.
class InteractionView final : public engine::Component {
public:
    /// Content field "center" (the centre mark's object).
    static void Reflect(engine::TypeBuilder<InteractionView>& type);

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> center;
};

}  // namespace game

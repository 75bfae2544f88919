#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Transform;
}

namespace game {

class Pig;

/// Sends a group of pigs to one feeding spot when level data calls ActivatePigs.
class PigsController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PigsController>& type);

    /// Every pig of the list, in order, goes to the feeding spot's world position.
    void ActivatePigs();
    /// Every pig entry set, and the feeding spot wherever there is a pig.
    void CheckFields(engine::FieldCheck& check) const override;

private:
    engine::Ref<engine::Transform> _pigsTarget;
    std::vector<engine::Ref<Pig>> _pigs;
};

}  // namespace game

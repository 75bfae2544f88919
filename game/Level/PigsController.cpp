/*
 * Sends each pig in a list to one shared point. ActivatePigs is registered by name for level data
 * to call; it does nothing for an empty list and refuses as a whole when the target is unset.
 */
#include "game/Level/PigsController.h"

#include "engine/content/FieldCheck.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/Level/Pig.h"

namespace game {

void PigsController::Reflect(engine::TypeBuilder<PigsController>& type) {
    type.Field("_pigsTarget", &PigsController::_pigsTarget)
        .Field("_pigs", &PigsController::_pigs)
        .Method("ActivatePigs", &PigsController::ActivatePigs);
}

void PigsController::CheckFields(engine::FieldCheck& check) const {
    // With no pigs the target is never read, so it may stay unset.
    if (!_pigs.empty() && !check.IsSet(_pigsTarget)) {
        check.Error("_pigsTarget", "not set; the pigs stay where they are");
    }
    for (std::size_t i = 0; i < _pigs.size(); ++i) {
        if (!check.IsSet(_pigs[i])) {
            check.Error("_pigs", i, "empty; no pig goes to the feeding spot from there");
        }
    }
}

void PigsController::ActivatePigs() {
    if (_pigs.empty()) {
        return;
    }
    if (!_pigsTarget) {
        GetWorld().Log().Error(Describe() + ": _pigsTarget is not set; the pigs stay where they are");
        return;
    }
    // Read once, so all pigs get the same point even if the target moves later.
    const glm::vec3 target = _pigsTarget->Position();
    for (const engine::Ref<Pig>& pig : _pigs) {
        if (pig) {
            pig->GoTo(target);
        } else {
            // An unset entry is logged and skipped; the pigs after it still go.
            GetWorld().Log().Error(Describe() + ": an entry of _pigs is not set");
        }
    }
}

}  // namespace game

/*
 * Runs one wired call, doing nothing when its method is null or target absent.
 */
#include "engine/events/PersistentCall.h"

namespace engine {

void PersistentCall::Run(const Argument& eventValue) const {
    if (method == nullptr || !target) {
        return;
    }
    method->Invoke(*target, usesEventValue ? eventValue : argument);
}

}  // namespace engine

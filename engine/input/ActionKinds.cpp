/*
 * Maps the action enums to static names for use in messages.
 */
#include "engine/input/ActionKinds.h"

namespace engine {

const char* ActionTypeName(ActionType type) {
    switch (type) {
        case ActionType::Value:
            return "Value";
        case ActionType::Button:
            return "Button";
        case ActionType::PassThrough:
            return "PassThrough";
    }
    // The switches have no default, so a compiler can warn about an enumerator without a case;
    // this line serves values outside the enumeration, which a cast can produce.
    return "unknown";
}

const char* ActionPhaseName(ActionPhase phase) {
    switch (phase) {
        case ActionPhase::Disabled:
            return "Disabled";
        case ActionPhase::Idle:
            return "Idle";
        case ActionPhase::Started:
            return "Started";
        case ActionPhase::Performed:
            return "Performed";
        case ActionPhase::Canceled:
            return "Canceled";
    }
    return "unknown";
}

}  // namespace engine

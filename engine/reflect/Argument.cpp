/*
 * Tells which kind of value an argument holds and names that kind as text.
 */
#include "engine/reflect/Argument.h"

namespace engine {

ArgumentKind KindOf(const Argument& argument) {
    // The enumerators must keep the order of the variant's alternatives: an int sits at index 2,
    // which is Int.
    return static_cast<ArgumentKind>(argument.index());
}

const char* ArgumentKindName(ArgumentKind kind) {
    switch (kind) {
        case ArgumentKind::None:
            return "none";
        case ArgumentKind::Bool:
            return "bool";
        case ArgumentKind::Int:
            return "int";
        case ArgumentKind::Float:
            return "float";
        case ArgumentKind::String:
            return "string";
        case ArgumentKind::Object:
            return "object";
        case ArgumentKind::Vector2:
            return "vector2";
    }
    // Reached only by a value outside the enumeration.
    return "unknown";
}

}  // namespace engine

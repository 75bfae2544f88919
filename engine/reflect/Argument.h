#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/Ref.h"

namespace engine {

/// The argument of a method called by name: none, a constant written in content (bool, int,
/// float, string, object) or an event's dynamic value (a two-dimensional vector).
using Argument = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>, glm::vec2>;

enum class ArgumentKind { None, Bool, Int, Float, String, Object, Vector2 };

/// The argument kind a method called by name takes for a value of type A, or None when it
/// cannot take one.
template <class A>
constexpr ArgumentKind ArgumentKindOf() {
    if constexpr (std::is_same_v<A, bool>) {
        return ArgumentKind::Bool;
    } else if constexpr (std::is_same_v<A, int>) {
        return ArgumentKind::Int;
    } else if constexpr (std::is_same_v<A, float>) {
        return ArgumentKind::Float;
    } else if constexpr (std::is_same_v<A, std::string>) {
        return ArgumentKind::String;
    } else if constexpr (std::is_same_v<A, glm::vec2>) {
        return ArgumentKind::Vector2;
    } else {
        return ArgumentKind::None;
    }
}

/// The kind held by an argument.
[[nodiscard]] ArgumentKind KindOf(const Argument& argument);
/// "none", "bool", "int", "float", "string", "object" or "vector2".
[[nodiscard]] const char* ArgumentKindName(ArgumentKind kind);

}  // namespace engine

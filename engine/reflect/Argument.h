#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <variant>

#include "engine/core/Ref.h"

namespace engine {

/// The argument of a method called by name: none, a constant written in content (bool, int,
/// float, string, object) or an event's dynamic value (a two-dimensional vector).
using Argument = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>, glm::vec2>;

enum class ArgumentKind { None, Bool, Int, Float, String, Object, Vector2 };

/// The kind held by an argument.
[[nodiscard]] ArgumentKind KindOf(const Argument& argument);
/// "none", "bool", "int", "float", "string", "object" or "vector2".
[[nodiscard]] const char* ArgumentKindName(ArgumentKind kind);

}  // namespace engine

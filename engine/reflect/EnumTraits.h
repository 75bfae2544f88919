#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// The names content writes for the values of an enumeration, in value order 0, 1, 2, ...
/// Specialise it next to the enumeration (in namespace engine, or at global scope with the
/// qualified name) to make fields of that type readable:
///
///     template <>
///     struct engine::EnumTraits<game::Level> {
///         static constexpr std::string_view Name = "Level";
///         static constexpr std::array<std::string_view, 5> Names{"Home", "School", "Village",
///                                                                "Shelter", "Christmas"};
///     };
template <class E>
struct EnumTraits;

/// An enumeration with EnumTraits: content writes its values by name ("Christmas").
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    { EnumTraits<E>::Name } -> std::convertible_to<std::string_view>;
    EnumTraits<E>::Names.size();
};

/// The content name of `value`, or "" for a value outside the names.
template <NamedEnum E>
[[nodiscard]] constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(static_cast<std::underlying_type_t<E>>(value));
    return index < EnumTraits<E>::Names.size() ? EnumTraits<E>::Names[index] : std::string_view{};
}

/// The value content names `name`, or nullopt for a name outside the enumeration.
template <NamedEnum E>
[[nodiscard]] constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (std::size_t i = 0; i < EnumTraits<E>::Names.size(); ++i) {
        if (EnumTraits<E>::Names[i] == name) {
            return static_cast<E>(static_cast<std::underlying_type_t<E>>(i));
        }
    }
    return std::nullopt;
}

/// "one of A, B or C", for messages.
template <NamedEnum E>
[[nodiscard]] std::string EnumNameList() {
    std::string list = "one of ";
    const auto& names = EnumTraits<E>::Names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        list += i == 0 ? "" : (i + 1 == names.size() ? " or " : ", ");
        list += names[i];
    }
    return list;
}

}  // namespace engine

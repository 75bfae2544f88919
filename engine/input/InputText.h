#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {

// Text helpers shared by the control-map parser and the device layouts. Names in control maps
// (layouts, controls, usages, processors, interactions) compare without regard to case.

/// True when `a` and `b` are equal ignoring ASCII case. Allocates nothing.
[[nodiscard]] bool EqualsIgnoringCase(std::string_view a, std::string_view b);
/// True when `text` matches `pattern`, where '*' stands for any run of characters (none
/// included), ignoring ASCII case. Allocates nothing.
[[nodiscard]] bool MatchesGlobIgnoringCase(std::string_view pattern, std::string_view text);
/// `text` without leading and trailing spaces and tabs.
[[nodiscard]] std::string_view TrimSpaces(std::string_view text);
/// "a, b, c" (or "none" for an empty list), for error messages.
[[nodiscard]] std::string JoinNames(std::span<const std::string> names);
[[nodiscard]] std::string JoinNames(std::span<const std::string_view> names);

/// Hash and equality of names ignoring ASCII case, for hashed lookups of control-map names.
struct IgnoringCaseHash {
    [[nodiscard]] std::size_t operator()(std::string_view text) const;
};
struct IgnoringCaseEqual {
    [[nodiscard]] bool operator()(std::string_view a, std::string_view b) const {
        return EqualsIgnoringCase(a, b);
    }
};

}  // namespace engine

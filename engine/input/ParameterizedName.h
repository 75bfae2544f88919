#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// One entry of a processor or interaction list, or a composite's kind: a name with optional
/// parameters, as in "scaleVector2(x=0.05,y=0.05)". Parameter names compare without regard to case.
struct ParameterizedName {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;

    /// Parses a comma-separated list ("invertVector2(invertX=false),stickDeadzone"); an empty text
    /// is an empty list. Throws std::invalid_argument saying what is malformed.
    [[nodiscard]] static std::vector<ParameterizedName> ParseList(std::string_view text);
    /// Parses exactly one entry ("2DVector(mode=1)").
    [[nodiscard]] static ParameterizedName ParseOne(std::string_view text);

    /// Throws std::invalid_argument when a parameter is not among `known`.
    void CheckParameters(std::initializer_list<std::string_view> known) const;
    /// The parameter as a number, or `fallback` when absent; throws when it is not a number.
    [[nodiscard]] float Number(std::string_view parameter, float fallback) const;
    /// The parameter as "true"/"false" (or 1/0), or `fallback` when absent; throws otherwise.
    [[nodiscard]] bool Flag(std::string_view parameter, bool fallback) const;
    /// The parameter as a whole number, or `fallback` when absent; throws otherwise.
    [[nodiscard]] int Integer(std::string_view parameter, int fallback) const;

private:
    [[nodiscard]] const std::string* Find(std::string_view parameter) const;
};

}  // namespace engine

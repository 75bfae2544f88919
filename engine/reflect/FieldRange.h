#pragma once

#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/content/ContentError.h"

namespace engine {

class FieldReadContext;

/// The numbers a field accepts, declared with the field where its type is registered:
///     type.Field("size", &BoxCollider::_size, FieldRange::AtLeast(0.f));
/// Once the codec has read a value without a problem, every number in it (a number, each of
/// [x, y, z], each element of a list) is checked, and one outside the range is reported at its
/// own pointer: an error, or for a range declared `.AsWarning()` a warning, the value kept.
struct FieldRange {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    bool minExcluded = false;
    bool maxExcluded = false;
    ContentSeverity severity = ContentSeverity::Error;

    /// min <= value.
    static constexpr FieldRange AtLeast(double min) { return FieldRange{min}; }
    /// min < value.
    static constexpr FieldRange Above(double min) { return FieldRange{min, Unbounded, true}; }
    /// min <= value <= max.
    static constexpr FieldRange From(double min, double max) { return FieldRange{min, max}; }
    /// min < value < max.
    static constexpr FieldRange Inside(double min, double max) { return FieldRange{min, max, true, true}; }
    /// The same range, its breaches reported as warnings.
    [[nodiscard]] constexpr FieldRange AsWarning() const {
        FieldRange range = *this;
        range.severity = ContentSeverity::Warning;
        return range;
    }

    [[nodiscard]] constexpr bool Contains(double value) const {
        return (minExcluded ? value > min : value >= min) && (maxExcluded ? value < max : value <= max);
    }
    /// What the range accepts, for messages: "a value from 0 to 31", "a value above 0".
    [[nodiscard]] std::string Describe() const;

    /// Reports every number of `value` outside the range, at its place below the context's.
    void Check(const nlohmann::json& value, FieldReadContext& context) const;

private:
    static constexpr double Unbounded = std::numeric_limits<double>::infinity();
};

}  // namespace engine

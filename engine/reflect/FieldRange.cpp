/*
 * Tests the numbers of a JSON value against a range and reports each one outside it through a
 * FieldReadContext. Check descends into lists and tests single numbers with Contains, while
 * Describe words the bounds for the message. Other JSON kinds pass without a report.
 */
#include "engine/reflect/FieldRange.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/reflect/FieldReadContext.h"

namespace engine {
namespace {

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

std::string FieldRange::Describe() const {
    // An infinite bound is left out of the text: min 0, excluded, with no max gives "a value above
    // 0".
    const bool hasMin = std::isfinite(min);
    const bool hasMax = std::isfinite(max);
    if (hasMin && hasMax) {
        if (!minExcluded && !maxExcluded) {
            return "a value from " + Number(min) + " to " + Number(max);
        }
        return "a value " + std::string(minExcluded ? "above " : "from ") + Number(min) +
               (maxExcluded ? " and below " : " to ") + Number(max);
    }
    if (hasMin) {
        return (minExcluded ? "a value above " : "a value of at least ") + Number(min);
    }
    if (hasMax) {
        return (maxExcluded ? "a value below " : "a value of at most ") + Number(max);
    }
    return "a number";
}

void FieldRange::Check(const nlohmann::json& value, FieldReadContext& context) const {
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            // The step must stay open during the recursive call, so that 50 in [1, 50] is reported
            // at index 1.
            auto step = context.Enter(i);
            Check(value[i], context);
        }
        return;
    }
    if (!value.is_number() || Contains(value.get<double>())) {
        return;
    }
    std::string reason = "out of range: expected " + Describe() + ", found " + value.dump();
    if (severity == ContentSeverity::Warning) {
        context.Warning(std::move(reason));
    } else {
        context.Error(std::move(reason));
    }
}

}  // namespace engine

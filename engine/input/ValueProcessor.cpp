/*
 * Turns the text of a control map into processors and runs them on input values. Parsing resolves
 * a name through one shared table, reads the parameters that kind accepts and checks their bounds,
 * so a failure surfaces while parsing and not during input. Applying then switches on the stored
 * kind and neither looks up names nor changes the processor. Tuning is supplied at apply time, so
 * a processor holding 0 as a dead zone bound follows whatever tuning it is given.
 */
#include "engine/input/ValueProcessor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <stdexcept>
#include <string>

#include "engine/input/InputText.h"
#include "engine/input/InputTuning.h"
#include "engine/input/ParameterizedName.h"

namespace engine {
namespace {

struct ProcessorName {
    std::string_view name;
    ValueProcessorKind kind;
};

// Read in both directions: parsing goes from name to kind, Name() from kind to name. A new kind
// needs a row here, or it cannot be parsed and Name() returns its fallback text.
constexpr std::array<ProcessorName, 8> Names = {{
    {"invertVector2", ValueProcessorKind::InvertVector2},
    {"scaleVector2", ValueProcessorKind::ScaleVector2},
    {"stickDeadzone", ValueProcessorKind::StickDeadzone},
    {"normalizeVector2", ValueProcessorKind::NormalizeVector2},
    {"invert", ValueProcessorKind::Invert},
    {"scale", ValueProcessorKind::Scale},
    {"axisDeadzone", ValueProcessorKind::AxisDeadzone},
    {"clamp", ValueProcessorKind::Clamp},
}};

// Maps a length through the dead zone [min, max] onto [0, 1].
float DeadzoneLength(float length, float min, float max) {
    if (length < min) {
        return 0.f;
    }
    if (length > max) {
        return 1.f;
    }
    // With bounds 0.2 and 0.6, a length of 0.5 gives 0.3 / 0.4 = 0.75. Output starts at 0 on the
    // lower bound, so there is no jump when leaving the dead zone.
    return (length - min) / (max - min);
}

}  // namespace

ValueProcessor ValueProcessor::FromEntry(const ParameterizedName& entry) {
    const ProcessorName* found = nullptr;
    for (const ProcessorName& candidate : Names) {
        if (EqualsIgnoringCase(candidate.name, entry.name)) {
            found = &candidate;
        }
    }
    if (found == nullptr) {
        std::vector<std::string_view> known;
        for (const ProcessorName& candidate : Names) {
            known.push_back(candidate.name);
        }
        throw std::invalid_argument("unknown processor '" + entry.name +
                                    "'; known processors: " + JoinNames(known));
    }
    ValueProcessor processor;
    processor.kind = found->kind;
    switch (processor.kind) {
        case ValueProcessorKind::InvertVector2:
            entry.CheckParameters({"invertX", "invertY"});
            processor.invertX = entry.Flag("invertX", true);
            processor.invertY = entry.Flag("invertY", true);
            break;
        case ValueProcessorKind::ScaleVector2:
            entry.CheckParameters({"x", "y"});
            processor.x = entry.Number("x", 1.f);
            processor.y = entry.Number("y", 1.f);
            break;
        case ValueProcessorKind::Scale:
            entry.CheckParameters({"factor"});
            processor.x = entry.Number("factor", 1.f);
            break;
        case ValueProcessorKind::StickDeadzone:
        case ValueProcessorKind::AxisDeadzone:
        case ValueProcessorKind::Clamp:
            entry.CheckParameters({"min", "max"});
            processor.min = entry.Number("min", 0.f);
            processor.max = entry.Number("max", 0.f);
            // Clamp takes its bounds literally, so 0 is a real limit and equal bounds are allowed.
            // For dead zones 0 stands for the tuning's bound, which is unknown here: min=0.3 alone
            // skips the order test, while min=0.3,max=0.2 throws.
            if (processor.kind == ValueProcessorKind::Clamp) {
                if (processor.min > processor.max) {
                    throw std::invalid_argument("'" + entry.name + "' needs min <= max");
                }
            } else if (processor.min < 0.f || processor.max < 0.f ||
                       (processor.max != 0.f && processor.min >= processor.max)) {
                throw std::invalid_argument("'" + entry.name +
                                            "' needs 0 <= min < max (0 for the default bounds)");
            }
            break;
        case ValueProcessorKind::NormalizeVector2:
        case ValueProcessorKind::Invert:
            entry.CheckParameters({});
            break;
    }
    return processor;
}

std::string_view ValueProcessor::Name() const {
    for (const ProcessorName& candidate : Names) {
        if (candidate.kind == kind) {
            return candidate.name;
        }
    }
    return "unknown processor";
}

std::vector<ValueProcessor> ValueProcessor::ParseList(std::string_view text) {
    std::vector<ValueProcessor> processors;
    for (const ParameterizedName& entry : ParameterizedName::ParseList(text)) {
        processors.push_back(FromEntry(entry));
    }
    return processors;
}

glm::vec2 ValueProcessor::Apply(glm::vec2 value, const InputTuning& tuning) const {
    // Only the dead zones use these two. An explicit 0 cannot be told from an omitted parameter,
    // so both select the tuning's bound.
    const float low = min != 0.f ? min : tuning.DeadZoneLow;
    const float high = max != 0.f ? max : tuning.DeadZoneHigh;
    switch (kind) {
        case ValueProcessorKind::InvertVector2:
            return {invertX ? -value.x : value.x, invertY ? -value.y : value.y};
        case ValueProcessorKind::ScaleVector2:
            return {value.x * x, value.y * y};
        case ValueProcessorKind::StickDeadzone: {
            const float length = glm::length(value);
            // Scaling the whole vector keeps its direction. With bounds 0.2 and 0.6, (0.3, 0.4)
            // has length 0.5, which maps to 0.75, so the factor is 1.5 and the result (0.45, 0.6).
            // The test keeps a centred stick from dividing by zero.
            return length > 0.f ? value * (DeadzoneLength(length, low, high) / length) : glm::vec2(0.f);
        }
        case ValueProcessorKind::NormalizeVector2: {
            const float length = glm::length(value);
            return length > 0.f ? value / length : glm::vec2(0.f);
        }
        case ValueProcessorKind::Invert:
            // Single-value kinds read x only and return 0 in y, so a second component does not
            // survive them.
            return {-value.x, 0.f};
        case ValueProcessorKind::Scale:
            return {value.x * x, 0.f};
        case ValueProcessorKind::AxisDeadzone:
            // The zone works on the magnitude and the sign is put back afterwards: with bounds 0.2
            // and 0.6, -0.4 becomes -0.5.
            return {std::copysign(DeadzoneLength(std::abs(value.x), low, high), value.x), 0.f};
        case ValueProcessorKind::Clamp:
            // std::clamp is undefined for min > max. FromEntry rejects that order, but the fields
            // are public, so code that fills them directly must keep it too.
            return {std::clamp(value.x, min, max), 0.f};
    }
    return value;
}

glm::vec2 ValueProcessor::ApplyAll(std::span<const ValueProcessor> list, glm::vec2 value,
                                   const InputTuning& tuning) {
    // Order matters: 0.8 through scale(factor=2) then clamp(min=0,max=1) gives 1, the reverse
    // gives 1.6. An empty list returns the value unchanged.
    for (const ValueProcessor& processor : list) {
        value = processor.Apply(value, tuning);
    }
    return value;
}

}  // namespace engine

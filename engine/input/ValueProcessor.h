#pragma once

#include <glm/vec2.hpp>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

struct InputTuning;
struct ParameterizedName;

enum class ValueProcessorKind : unsigned char {
    // On two-dimensional values:
    InvertVector2,     // invertX, invertY (both true by default): negates the chosen components
    ScaleVector2,      // x, y (1 by default): multiplies component-wise
    StickDeadzone,     // min, max (0: the tuning's bounds): radial dead zone, see Apply
    NormalizeVector2,  // unit length, (0, 0) stays
    // On single values (buttons, axes):
    Invert,        // negates
    Scale,         // factor (1 by default)
    AxisDeadzone,  // min, max (0: the tuning's bounds): like the stick dead zone on |value|
    Clamp,         // min, max: clamps
};

/// One value processor named in a control map ("scaleVector2(x=0.05,y=0.05)"). A list of them
/// runs left to right on a binding's value, then the action's own list. Names and parameters
/// compare without regard to case.
struct ValueProcessor {
    ValueProcessorKind kind = ValueProcessorKind::ScaleVector2;
    float x = 1.f;  // ScaleVector2 x; Scale factor
    float y = 1.f;  // ScaleVector2 y
    bool invertX = true;
    bool invertY = true;
    float min = 0.f;
    float max = 0.f;

    /// Parses a processor list; throws std::invalid_argument naming an unknown processor or
    /// parameter and listing the known ones.
    [[nodiscard]] static std::vector<ValueProcessor> ParseList(std::string_view text);

    /// The processor's name as control maps write it ("scaleVector2"). Static text.
    [[nodiscard]] std::string_view Name() const;
    /// True for the processors of two-dimensional values.
    [[nodiscard]] bool WorksOnVectors() const { return kind <= ValueProcessorKind::NormalizeVector2; }
    /// The processed value (single values in x). A dead zone maps a length m below min to 0,
    /// above max to 1 and in between to (m - min) / (max - min), keeping the direction.
    [[nodiscard]] glm::vec2 Apply(glm::vec2 value, const InputTuning& tuning) const;
    /// Every processor of `list` in order. Allocates nothing.
    [[nodiscard]] static glm::vec2 ApplyAll(std::span<const ValueProcessor> list, glm::vec2 value,
                                            const InputTuning& tuning);

private:
    [[nodiscard]] static ValueProcessor FromEntry(const ParameterizedName& entry);
};

}  // namespace engine

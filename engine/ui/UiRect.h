#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// An axis-aligned rectangle in a widget's local space (pixels on a screen-space layer).
struct UiRect {
    float xMin = 0.f;
    float yMin = 0.f;
    float width = 0.f;
    float height = 0.f;

    [[nodiscard]] float XMax() const { return xMin + width; }
    [[nodiscard]] float YMax() const { return yMin + height; }
    /// Half-open: the left and bottom edges are inside, the right and top edges outside, so two
    /// rectangles that share an edge never both hold a point. An empty or negative size holds none.
    [[nodiscard]] bool Contains(glm::vec2 point) const {
        return point.x >= xMin && point.x < XMax() && point.y >= yMin && point.y < YMax();
    }
};

}  // namespace engine

#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

template <class T>
class TypeBuilder;

/// A widget's rectangle on a screen-space overlay layer, where one world unit is one pixel and
/// screen positions are pixels from the bottom-left corner, y up.
///
/// Convention: the object's Transform is the widget's placement. Below a Canvas, its position
/// relative to the canvas is the screen position of the pivot in pixels; without one, its world
/// position (x, y) is. Parents offset it as usual. The rectangle is `size`
/// pixels around that point, placed by `pivot` (0..1 per axis: (0, 0) puts the pivot at the
/// bottom-left corner, (0.5, 0.5) at the centre). Widgets are expected unrotated and unscaled;
/// screen points are still converted through every pose between the canvas (or the world) and the
/// widget, so a scaled widget's size is in its own scaled units. Below a Canvas the conversion
/// never passes through world space, so it is exact whatever the canvas's own pose.
class RectArea final : public Component {
public:
    /// Content fields "size" (pixels, default (100, 100)) and "pivot" (default (0.5, 0.5)). The
    /// position is the transform's.
    static void Reflect(TypeBuilder<RectArea>& type);

    [[nodiscard]] glm::vec2 Size() const { return _size; }
    void SetSize(glm::vec2 size) { _size = size; }
    [[nodiscard]] glm::vec2 Pivot() const { return _pivot; }
    void SetPivot(glm::vec2 pivot) { _pivot = pivot; }
    /// The pivot's screen position in pixels (relative to the canvas, if there is one).
    [[nodiscard]] glm::vec2 ScreenPosition() const;
    /// Moves the transform so that the pivot lies at `pixels`: without a canvas, world z unchanged;
    /// below one, on the canvas's plane. Does nothing on the canvas's own object (it is the screen).
    void SetScreenPosition(glm::vec2 pixels);

    /// The rectangle in local space, relative to the pivot: xMin = -pivot.x * width,
    /// yMin = -pivot.y * height.
    [[nodiscard]] UiRect Rect() const;
    /// The screen point, taken as a position on the canvas (or in the world without one), in this
    /// widget's local space; for an unrotated, unscaled widget, the point minus ScreenPosition().
    [[nodiscard]] glm::vec2 ScreenPointToLocalPoint(glm::vec2 screen) const;
    /// Whether a local point lies in Rect(): left and bottom edges in, right and top edges out.
    [[nodiscard]] bool ContainsLocal(glm::vec2 localPoint) const { return Rect().Contains(localPoint); }
    /// ContainsLocal(ScreenPointToLocalPoint(screen)).
    [[nodiscard]] bool ContainsScreenPoint(glm::vec2 screen) const {
        return ContainsLocal(ScreenPointToLocalPoint(screen));
    }

protected:
    void Awake() override;

private:
    glm::vec2 _size{100.f, 100.f};
    glm::vec2 _pivot{0.5f, 0.5f};
};

}  // namespace engine

#pragma once

#include "engine/core/Component.h"
#include "engine/core/TransformWatcher.h"

namespace engine {

template <class T>
class TypeBuilder;

/// Lays out its object's children side by side: left to right in child order, the first one's
/// left edge on the left edge of the row's own RectArea, `spacing` pixels between neighbours, each
/// vertically centred on the row's rectangle. Only the children's local positions are set (x and
/// y; z stays), from their RectArea's size and pivot and their scale; widgets are expected
/// unrotated. Children that are inactive (their own flag) or have no RectArea are skipped.
///
/// The row arranges when it is created (content loads arrive with every field set), enabled and
/// started, and when its spacing is set, at once; and, when a child is attached, detached or
/// activated or deactivated, once at the next pass of named delayed calls (the "Arrange" call),
/// so that a child made at run time has its components and size by then. Nothing else moves it:
/// it costs nothing per frame, and a change of a child's size asks for a call to Arrange.
/// A disabled row arranges nothing. Without a RectArea on its object it logs an error once, from
/// its start on.
class RowLayout final : public Component, public TransformWatcher {
public:
    /// Content field "spacing" (pixels, default 0, finite); method "Arrange".
    static void Reflect(TypeBuilder<RowLayout>& type);

    [[nodiscard]] float Spacing() const { return _spacing; }
    /// Sets the gap between neighbours in pixels and arranges; a value that is not finite is
    /// logged and ignored.
    void SetSpacing(float pixels);
    /// Places the children now. Cost: O(children).
    void Arrange();

protected:
    void Awake() override;
    void OnEnable() override;
    /// Arranges, and reports a missing RectArea (every component of the object exists by now).
    void Start() override;
    void OnDestroy() override;

private:
    // The watcher base is public (though only the transform calls it) because the sanitizer's
    // type check on a call through a base pointer cannot see a private base.
    void OnTransformChanged(Transform& /*transform*/, bool /*reparented*/) override {}
    void OnChildrenChanged(Transform& parent) override;

    float _spacing = 0.f;
    bool _watching = false;
    bool _missingAreaReported = false;
};

}  // namespace engine

#include "engine/ui/RowLayout.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectArea.h"

namespace engine {

void RowLayout::Reflect(TypeBuilder<RowLayout>& type) {
    type.Field("spacing", &RowLayout::_spacing).Method("Arrange", &RowLayout::Arrange);
}

void RowLayout::Awake() {
    if (!std::isfinite(_spacing)) {
        GetWorld().Log().Error("RowLayout on '" + GetGameObject().Name() +
                               "': spacing must be a finite number of pixels; using 0 (fix the content)");
        _spacing = 0.f;
    }
    GetTransform().AddWatcher(*this);
    _watching = true;
    Arrange();
}

void RowLayout::OnEnable() {
    Arrange();
}

void RowLayout::Start() {
    Arrange();  // every component of the object exists by now: a missing rectangle is reported
}

void RowLayout::OnDestroy() {
    if (_watching) {
        GetTransform().RemoveWatcher(*this);
        _watching = false;
    }
}

void RowLayout::SetSpacing(float pixels) {
    if (!std::isfinite(pixels)) {
        GetWorld().Log().Error("RowLayout on '" + GetGameObject().Name() + "': spacing " +
                               std::to_string(pixels) + " refused; it must be a finite number of pixels");
        return;
    }
    _spacing = pixels;
    Arrange();
}

void RowLayout::OnChildrenChanged(Transform& /*parent*/) {
    // Deferred: a child made at run time gets its RectArea and size after it is attached. One
    // call however many children change before it runs.
    if (Enabled() && !IsInvoking("Arrange")) {
        Invoke("Arrange", 0.f);
    }
}

void RowLayout::Arrange() {
    if (!Enabled()) {
        return;
    }
    const RectArea* row = GetGameObject().GetComponent<RectArea>();
    if (row == nullptr) {
        // Before Start the object may still be being built, its RectArea added next.
        if (HasStarted() && !_missingAreaReported) {
            _missingAreaReported = true;
            GetWorld().Log().Error("RowLayout on '" + GetGameObject().Name() +
                                   "' has no RectArea on its object, so it has no edge to start from; add "
                                   "a RectArea (it gives the row its rectangle)");
        }
        return;
    }
    const UiRect rowRect = row->Rect();
    const float centreY = rowRect.yMin + 0.5f * rowRect.height;
    float left = rowRect.xMin;
    // Moving a child tells only the watchers at and below it, never this row: the walk is stable.
    for (Transform* child : GetTransform().Children()) {
        GameObject& object = child->GetGameObject();
        const RectArea* area = object.ActiveSelf() ? object.GetComponent<RectArea>() : nullptr;
        if (area == nullptr) {
            continue;
        }
        const glm::vec3 scale = child->LocalScale();
        const glm::vec2 size = area->Size() * glm::vec2(scale.x, scale.y);
        const glm::vec2 pivot = area->Pivot();
        const glm::vec3 current = child->LocalPosition();
        const glm::vec3 placed{left + pivot.x * size.x, centreY + (pivot.y - 0.5f) * size.y, current.z};
        if (placed != current) {
            child->SetLocalPosition(placed);
        }
        left += size.x + _spacing;
    }
}

}  // namespace engine

/*
 * Slides a drawer along one of its own axes. The base flips `_isOpen` and starts
 * InteractCoroutine, which fixes its end point from SlideAxis and then steps towards it frame by
 * frame.
 */
#include "game/Interactable/TableDoor.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"

namespace game {

void TableDoor::Reflect(engine::TypeBuilder<TableDoor>& type) {
    type.Base<DoorBase>()
        .Field("_direction", &TableDoor::_direction)
        .Field("_maxOffset", &TableDoor::_maxOffset);
}

glm::vec3 TableDoor::SlideAxis() const {
    switch (_direction) {
        case Axes::X:
            return -GetTransform().Right();
        case Axes::Y:
            return GetTransform().Up();
        default:
            return GetTransform().Forward();
    }
}

engine::Routine TableDoor::InteractCoroutine() {
    // The size of the offset: a signed speed would move a negative drawer away from its end for ever.
    const float speed = std::abs(_maxOffset) / _rechargeTime;
    // Computed once before the first wait, so turning the drawer during a motion does not bend its
    // path.
    const glm::vec3 travel = SlideAxis() * _maxOffset;
    // With `_maxOffset` 0.4, opening ends 0.4 m along the axis from the current position, and
    // closing 0.4 m against it, at 0.8 m/s for a 0.5 s cooldown.
    const glm::vec3 end = GetTransform().Position() + (_isOpen ? travel : -travel);
    PlayMotionSound();
    while (glm::distance(GetTransform().Position(), end) > Eps) {
        co_await engine::WaitForEndOfFrame{};
        engine::Transform& transform = GetTransform();
        transform.SetPosition(
            engine::math::MoveTowards(transform.Position(), end, speed * GetWorld().Time().DeltaTime()));
    }
}

}  // namespace game

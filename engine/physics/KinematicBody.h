#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Marks the solid colliders of its object and of everything below it as a moving body: trigger
/// volumes report them entering and leaving. Put it on things that move through the level and
/// should be noticed, such as a navigation-driven character. Colliders without one (walls, doors,
/// furniture) are static for triggers, however they are moved. A CharacterController is a moving
/// body by itself. A collider re-parented under or away from a body follows at the next physics
/// phase (or SyncTransforms). Switching the body off ends its colliders' trigger contacts at the
/// next phase, as switching the colliders off would; switched on again, they enter anew.
class KinematicBody final : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

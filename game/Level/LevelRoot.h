#pragma once

#include "engine/core/Component.h"

namespace game {

class Player;

/// What the level's scene props ask of the level root: the boy, once he is built. The root of a
/// level and the stand-in of the test scenes both give him.
class LevelRoot : public engine::Component {
public:
    /// The level's boy, or nullptr until he is built; valid while his object lives.
    [[nodiscard]] virtual game::Player* LevelPlayer() const = 0;

protected:
    LevelRoot() = default;
};

}  // namespace game

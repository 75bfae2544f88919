#pragma once

#include "engine/core/Component.h"

namespace game {

/// Anything in a level the boy can use: doors, items lying about, spots that take an item, tasks.
/// The interaction ray calls Interact on the first Interactable of the collider's own object.
class Interactable : public engine::Component {
public:
    virtual void Interact() = 0;

protected:
    Interactable() = default;
};

}  // namespace game

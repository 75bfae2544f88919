#pragma once

#include <cstddef>
#include <vector>

#include "game/Bots/ParentDestinations.h"

namespace engine {
class Scene;
class World;
}  // namespace engine

namespace game {

/// Whether the navigation mesh reaches every place the components of a scene send a parent to
/// (each ParentDestinationSource: check points, the objects level events pass to the parent
/// spawners, idle spots, spawn points). A place counts as covered when a point of the mesh lies
/// within BotMover::ArrivalDistance of it in three dimensions, the distance at which a patrol
/// arrives; anything farther keeps a patrol walking for ever, or a parent short of its spot.
class NavMeshCoverage {
public:
    /// Metres searched around a place for the mesh to say how far off it lies.
    static constexpr float SearchDistance = 10.f;

    struct Result {
        std::size_t places = 0;
        std::size_t uncovered = 0;
        bool hasMesh = false;
    };

    /// Every place listed by the components of `scene` (active or not), in object order.
    [[nodiscard]] static std::vector<ParentDestination> Collect(const engine::World& world,
                                                                const engine::Scene& scene);
    /// Checks the places of `scene` against the world's current mesh and logs an error for each
    /// one off it, naming the place, what sends a parent there and how far it lies from the mesh
    /// (one error in all when there is no mesh). Call after the scene's mesh is built (from a
    /// Start of the scene on). Cost: one nearest-polygon query per place.
    static Result Check(engine::World& world, const engine::Scene& scene);
};

}  // namespace game

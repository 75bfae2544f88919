/*
 * Gathers every place that components of a scene send a parent to, and tests each against the
 * world's navigation mesh. Collect builds the list and Check counts and logs the places too far
 * from the mesh; the helpers above them only word the messages. Nothing is stored between calls,
 * so the result describes the mesh and objects as they are at the time of the call.
 */
#include "game/Level/NavMeshCoverage.h"

#include <cstdio>
#include <filesystem>
#include <glm/geometric.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/navigation/NavigationSystem.h"
#include "game/Bots/BotMover.h"
#include "game/Bots/ParentDestinationSource.h"

namespace game {

namespace {

std::string Metres(float metres) {
    char text[32];
    std::snprintf(text, sizeof text, metres < 1.f ? "%.2f m" : "%.1f m", static_cast<double>(metres));
    return text;
}

/// How far `point` lies from the mesh, as words: "2.4 m", or "more than 10 m".
std::string DistanceToMesh(const engine::NavMesh& mesh, glm::vec3 point) {
    const float reach = NavMeshCoverage::SearchDistance;
    engine::NavLocation nearest;
    // When the search finds nothing there is no point to measure to, so the answer is only a lower
    // bound.
    if (mesh.FindNearest(point, {reach, reach, reach}, nearest) != engine::NavQueryStatus::Complete) {
        return "more than " + Metres(reach);
    }
    return Metres(glm::distance(nearest.position, point));
}

// A kind of "spot", a place "Sofa" and a sender "Idle" read as: spot "Sofa" (Idle).
std::string Describe(const ParentDestination& place) {
    std::string text = place.kind;
    text += " \"";
    text += place.place;
    text += "\" (";
    text += place.sender;
    text += ')';
    return text;
}

}  // namespace

std::vector<ParentDestination> NavMeshCoverage::Collect(const engine::World& world,
                                                        const engine::Scene& scene) {
    ParentDestinations destinations;
    for (const auto& object : world.Objects()) {
        // The world's list is filtered by scene identity, and objects no longer alive are left
        // out.
        if (object->GetScene() != &scene || !object->IsAlive()) {
            continue;
        }
        for (const auto& component : object->Components()) {
            // Found by interface, so a new kind of component joins the check just by implementing
            // ParentDestinationSource.
            if (const auto* source = dynamic_cast<const ParentDestinationSource*>(component.get())) {
                source->ListParentDestinations(destinations);
            }
        }
    }
    return destinations.Entries();
}

NavMeshCoverage::Result NavMeshCoverage::Check(engine::World& world, const engine::Scene& scene) {
    Result result;
    const std::vector<ParentDestination> places = Collect(world, scene);
    result.places = places.size();
    const auto* navigation = world.FindModule<engine::NavigationSystem>();
    // Set before the early return for an empty list, so `hasMesh` is right even when there is
    // nothing to check.
    result.hasMesh = navigation != nullptr && navigation->HasMesh();
    if (places.empty()) {
        return result;
    }
    // The file name without folder or extension: "levels/first.json" becomes "first".
    const std::string level = std::filesystem::path(scene.Path()).stem().string();
    if (!result.hasMesh) {
        // Without a mesh nothing is reachable, so all places count as uncovered, but a single
        // message names only the first of them.
        result.uncovered = places.size();
        std::string message = level + ": there is no navigation mesh, so parents reach none of the " +
                              std::to_string(places.size()) + " places they are sent to, the first being " +
                              Describe(places.front()) +
                              "; mark the floor parents walk on \"navigation\": \"Walkable\"";
        world.Log().Error(message);
        return result;
    }
    for (const ParentDestination& place : places) {
        if (navigation->IsOnMesh(place.position, BotMover::ArrivalDistance)) {
            continue;
        }
        ++result.uncovered;
        std::string message = level;
        message += ": ";
        message += Describe(place);
        message += " is ";
        message += DistanceToMesh(navigation->Mesh(), place.position);
        message += " from the navigation mesh; move it onto the floor parents walk on";
        world.Log().Error(message);
    }
    return result;
}

}  // namespace game

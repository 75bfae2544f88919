#pragma once

#include <string>
#include <vector>

namespace engine {

template <class R>
class RecordBuilder;

/// How the navigation mesh is built: the agent that walks it and the voxel grid it is made on.
/// Content writes it in project.json as "navigation": {"agentRadius": 0.3, ...}.
struct NavMeshSettings {
    /// Metres from the agent's centre to a wall; the mesh keeps this far from walls. > 0.
    float agentRadius = 0.3f;
    /// Metres of clearance the agent needs above the floor. > 0.
    float agentHeight = 1.8f;
    /// Highest step in metres the agent walks up. >= 0.
    float agentClimb = 0.3f;
    /// Steepest walkable slope in degrees, 0 to below 90.
    float agentSlope = 45.f;
    /// Horizontal voxel size in metres (about a third of the radius indoors). > 0.
    float cellSize = 0.1f;
    /// Vertical voxel size in metres (about half the cell size; steps round to it). > 0.
    float cellHeight = 0.05f;

    /// One problem with a setting: the field's content name and what is wrong.
    struct Problem {
        std::string field;
        std::string message;
    };
    /// What is out of range, empty when the settings can build a mesh.
    [[nodiscard]] std::vector<Problem> Problems() const;

    static void Reflect(RecordBuilder<NavMeshSettings>& record);
};

}  // namespace engine

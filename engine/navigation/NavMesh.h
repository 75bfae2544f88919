#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <span>
#include <string>

#include "engine/navigation/NavMeshSettings.h"

namespace engine {

class NavMeshBuildInput;

/// A point on the navigation mesh and the polygon it lies in (0: none). Valid until the mesh is
/// built again or cleared.
struct NavLocation {
    glm::vec3 position{0.f};
    std::uint64_t polygon = 0;
    [[nodiscard]] bool IsValid() const { return polygon != 0; }
};

enum class NavQueryStatus : std::uint8_t {
    Complete,      ///< done; a path reaches the point of the mesh nearest the goal
    Partial,       ///< the goal is out of reach: the path ends at the nearest point that can be reached
    NoMesh,        ///< nothing is built
    StartOffMesh,  ///< no polygon near the start (or the point asked for)
    GoalOffMesh,   ///< no polygon near the goal
    InvalidInput,  ///< a point is not finite, or an output span is empty
};

/// What a path query wrote: corners[0] is the start, corners[count - 1] the end.
struct NavPath {
    NavQueryStatus status = NavQueryStatus::NoMesh;
    int cornerCount = 0;
    /// More corners than the span holds: the path stops at the last one written.
    bool truncated = false;
    [[nodiscard]] bool Found() const {
        return status == NavQueryStatus::Complete || status == NavQueryStatus::Partial;
    }
};

struct NavMeshBuildResult {
    bool built = false;
    /// Why nothing was built (empty when built).
    std::string message;
    int polygonCount = 0;
};

/// A navigation mesh over static geometry (one tile) and the queries on it. Heights of points it
/// returns are those of the input's walkable surface (the agent's feet), not the voxel heights of
/// the mesh itself. Queries check their input, write into caller spans, allocate nothing and use
/// scratch memory of the mesh: main thread only. Deterministic: the same input and settings give
/// the same mesh and the same answers.
class NavMesh {
public:
    /// Polygons a path may cross; longer paths end at the nearest reachable point.
    static constexpr int MaxPathPolygons = 2048;

    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    /// Builds the mesh from `input`, replacing the previous one. Fails (no mesh) when the settings
    /// are out of range, nothing is walkable, or the level is too large for the cell size.
    /// Cost: O((extent / cellSize)^2) time and memory.
    NavMeshBuildResult Build(const NavMeshBuildInput& input, const NavMeshSettings& settings);
    /// Drops the mesh.
    void Clear();

    [[nodiscard]] bool HasMesh() const;
    [[nodiscard]] int PolygonCount() const;
    [[nodiscard]] const NavMeshSettings& Settings() const;

    /// Half extents (metres) of the box searched around a point for the mesh when a query takes a
    /// plain point: 5 across and the agent height up and down by default.
    [[nodiscard]] glm::vec3 SearchExtents() const;
    void SetSearchExtents(glm::vec3 halfExtents);

    /// The point of the mesh nearest `point` within the box of `halfExtents` around it.
    /// Complete, NoMesh, StartOffMesh (nothing in the box) or InvalidInput. Cost: O(log polygons).
    NavQueryStatus FindNearest(glm::vec3 point, glm::vec3 halfExtents, NavLocation& nearest) const;
    /// Whether a point of the mesh lies within `maxDistance` metres of `point` (3-D).
    [[nodiscard]] bool IsOnMesh(glm::vec3 point, float maxDistance) const;

    /// A path from `start` (a location on the mesh) to the goal: its corners go to `corners`. A goal
    /// off the mesh goes to the nearest mesh point within SearchExtents; one out of reach to the
    /// nearest reachable point (Partial). Cost: A* over the polygons between.
    NavPath FindPath(const NavLocation& start, glm::vec3 goal, std::span<glm::vec3> corners) const;
    /// The same from a plain point, found on the mesh within SearchExtents.
    NavPath FindPath(glm::vec3 start, glm::vec3 goal, std::span<glm::vec3> corners) const;

    /// Moves from `from` towards `target` along the mesh surface, sliding along its edges: the
    /// result never leaves the mesh. Meant for steps of a frame (a few polygons). An invalid
    /// `from` comes back unchanged.
    [[nodiscard]] NavLocation MoveAlongSurface(const NavLocation& from, glm::vec3 target) const;

    /// Walks a straight line over the mesh from `from` towards `to` (the x-z line; heights follow
    /// the mesh). True when an edge of the mesh stops it first, with `hit` the point there; false
    /// when nothing does (or on invalid input), `hit` unchanged. Cost: the polygons crossed.
    bool Raycast(const NavLocation& from, glm::vec3 to, glm::vec3& hit) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/navigation/NavigationArea.h"

namespace engine {

/// The static geometry a navigation mesh is built from: triangles and solid boxes, each walkable
/// or an obstacle, in world space. Plain data; the mesh does not keep it.
class NavMeshBuildInput {
public:
    struct Box {
        glm::vec3 center{0.f};
        glm::vec3 halfExtents{0.5f};
        glm::quat rotation{1.f, 0.f, 0.f, 0.f};
        NavigationArea area = NavigationArea::Walkable;
    };

    /// Adds one triangle. Walkable triangles count where they face up within the slope limit.
    /// An area of None adds nothing.
    void AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, NavigationArea area);
    /// Adds a solid box (12 triangles, faces outward). A walkable box is walkable on top, an obstacle
    /// nowhere; nothing is walkable inside a box that stands upright (one axis vertical). Negative
    /// half extents count as their size.
    void AddBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation, NavigationArea area);
    void Clear();

    [[nodiscard]] const std::vector<glm::vec3>& Vertices() const { return _vertices; }
    /// Three vertex indices per triangle.
    [[nodiscard]] const std::vector<int>& Indices() const { return _indices; }
    /// One area per triangle.
    [[nodiscard]] const std::vector<NavigationArea>& TriangleAreas() const { return _areas; }
    [[nodiscard]] const std::vector<Box>& Boxes() const { return _boxes; }
    [[nodiscard]] std::size_t TriangleCount() const { return _areas.size(); }
    /// Whether anything of it is walkable.
    [[nodiscard]] bool HasWalkable() const;

private:
    std::vector<glm::vec3> _vertices;
    std::vector<int> _indices;
    std::vector<NavigationArea> _areas;
    std::vector<Box> _boxes;
};

}  // namespace engine

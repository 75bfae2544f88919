#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <vector>

namespace engine::detail {

/// The walkable triangles of the build input on a 2-D grid over x and z, to find the exact
/// floor height under a point of the mesh: Recast's heights sit up to a voxel above the real
/// floor, while agents stand with their feet on it.
class SurfaceGrid {
public:
    /// Keeps the triangles whose index is listed in `walkable`; cells of `cellSize` metres.
    void Build(const std::vector<glm::vec3>& vertices, const std::vector<int>& indices,
               const std::vector<int>& walkable, float cellSize);
    void Clear();

    /// The highest floor under (x, z) with a height in [low, high], or nullopt. Cost: the
    /// triangles of one cell; allocates nothing.
    [[nodiscard]] std::optional<float> HeightAt(float x, float z, float low, float high) const;

private:
    struct Triangle {
        glm::vec3 a, b, c;
        float inverseArea = 0.f;  // 1 / (twice the signed x-z area); 0 for a triangle seen edge-on
    };
    std::vector<Triangle> _triangles;
    std::vector<int> _cellStart;  // per cell, the first entry in _cellTriangles; one extra at the end
    std::vector<int> _cellTriangles;
    float _minX = 0.f, _minZ = 0.f, _cellSize = 1.f;
    int _width = 0, _depth = 0;
};

}  // namespace engine::detail

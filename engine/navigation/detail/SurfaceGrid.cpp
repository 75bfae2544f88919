/*
 * Finds the exact floor height under a point by looking only at the triangles near it. Build
 * copies the walkable triangles, lays a grid over their x-z bounds and stores for each cell the
 * triangles whose bounding rectangle touches it. HeightAt picks the cell of the point, tests its
 * triangles and interpolates the height. Both must use the same origin and the stored cell size,
 * which can be larger than the one asked for.
 */
#include "engine/navigation/detail/SurfaceGrid.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace engine::detail {
namespace {

// Barycentric tolerance, so that points on an edge shared by two triangles find one of them.
constexpr float EdgeTolerance = 1e-4f;
// Keeps a huge level from asking for a huge grid: cells grow instead.
constexpr long MaxCells = 1L << 20;

}  // namespace

void SurfaceGrid::Clear() {
    _triangles.clear();
    _cellStart.clear();
    _cellTriangles.clear();
    _width = _depth = 0;
}

// Each entry of `walkable` is a triangle number, so its corners are at three times that number in
// `indices`. An empty list leaves the grid cleared, and HeightAt then finds nothing.
void SurfaceGrid::Build(const std::vector<glm::vec3>& vertices, const std::vector<int>& indices,
                        const std::vector<int>& walkable, float cellSize) {
    Clear();
    if (walkable.empty()) {
        return;
    }
    glm::vec3 low(INFINITY), high(-INFINITY);
    _triangles.reserve(walkable.size());
    for (int triangle : walkable) {
        Triangle t{vertices[indices[triangle * 3]], vertices[indices[triangle * 3 + 1]],
                   vertices[indices[triangle * 3 + 2]]};
        const float d = (t.b.z - t.c.z) * (t.a.x - t.c.x) + (t.c.x - t.b.x) * (t.a.z - t.c.z);
        // An upright or collapsed triangle has almost no area seen from above; 0 marks it so that
        // HeightAt skips it instead of dividing by nearly nothing.
        t.inverseArea = std::abs(d) < 1e-12f ? 0.f : 1.f / d;
        _triangles.push_back(t);
        low = glm::min(low, glm::min(t.a, glm::min(t.b, t.c)));
        high = glm::max(high, glm::max(t.a, glm::max(t.b, t.c)));
    }
    _cellSize = cellSize;
    _minX = low.x;
    _minZ = low.z;
    // Each doubling cuts the cell count to about a quarter. A 2000 m square at 0.5 m needs 4001 x
    // 4001 cells, at 1 m 2001 x 2001, and at 2 m 1001 x 1001, which fits under the limit.
    for (;;) {
        _width = static_cast<int>(std::floor((high.x - low.x) / _cellSize)) + 1;
        _depth = static_cast<int>(std::floor((high.z - low.z) / _cellSize)) + 1;
        if (static_cast<long>(_width) * _depth <= MaxCells) {
            break;
        }
        _cellSize *= 2.f;
    }
    // Gives the cells under the triangle's bounding rectangle, so a triangle can be listed in
    // cells it does not touch; the test in HeightAt sorts those out. Clamping keeps rounding at
    // the border from indexing outside the grid.
    const auto cellRange = [&](const Triangle& t, int& x0, int& x1, int& z0, int& z1) {
        const auto column = [&](float x) {
            return std::clamp(static_cast<int>(std::floor((x - _minX) / _cellSize)), 0, _width - 1);
        };
        const auto row = [&](float z) {
            return std::clamp(static_cast<int>(std::floor((z - _minZ) / _cellSize)), 0, _depth - 1);
        };
        x0 = column(std::min({t.a.x, t.b.x, t.c.x}));
        x1 = column(std::max({t.a.x, t.b.x, t.c.x}));
        z0 = row(std::min({t.a.z, t.b.z, t.c.z}));
        z1 = row(std::max({t.a.z, t.b.z, t.c.z}));
    };
    // Two passes: count per cell, then fill, so the lists are one flat array.
    _cellStart.assign(static_cast<std::size_t>(_width) * _depth + 1, 0);
    for (const Triangle& t : _triangles) {
        int x0, x1, z0, z1;
        cellRange(t, x0, x1, z0, z1);
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) {
                // Counts go one slot to the right so that the running sum below turns them into
                // start offsets. For three cells holding 1, 2 and 0 triangles, {0, 1, 2, 0}
                // becomes {0, 1, 3, 3}, and cell 1 owns entries 1 and 2.
                ++_cellStart[static_cast<std::size_t>(z) * _width + x + 1];
            }
        }
    }
    for (std::size_t i = 1; i < _cellStart.size(); ++i) {
        _cellStart[i] += _cellStart[i - 1];
    }
    _cellTriangles.resize(static_cast<std::size_t>(_cellStart.back()));
    // A moving write position per cell; _cellStart itself must stay unchanged for the lookups.
    std::vector<int> fill(_cellStart.begin(), _cellStart.end() - 1);
    for (int index = 0; index < static_cast<int>(_triangles.size()); ++index) {
        int x0, x1, z0, z1;
        cellRange(_triangles[index], x0, x1, z0, z1);
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) {
                _cellTriangles[fill[static_cast<std::size_t>(z) * _width + x]++] = index;
            }
        }
    }
}

std::optional<float> SurfaceGrid::HeightAt(float x, float z, float low, float high) const {
    // A width of 0 means nothing was built, and the cell arrays must not be read.
    if (_width == 0) {
        return std::nullopt;
    }
    const int column = static_cast<int>(std::floor((x - _minX) / _cellSize));
    const int row = static_cast<int>(std::floor((z - _minZ) / _cellSize));
    if (column < 0 || column >= _width || row < 0 || row >= _depth) {
        return std::nullopt;
    }
    const std::size_t cell = static_cast<std::size_t>(row) * _width + column;
    std::optional<float> best;
    for (int i = _cellStart[cell]; i < _cellStart[cell + 1]; ++i) {
        const Triangle& t = _triangles[_cellTriangles[i]];
        if (t.inverseArea == 0.f) {
            continue;  // seen edge-on from above
        }
        // Barycentric coordinates in the x-z plane.
        const float u = ((t.b.z - t.c.z) * (x - t.c.x) + (t.c.x - t.b.x) * (z - t.c.z)) * t.inverseArea;
        const float v = ((t.c.z - t.a.z) * (x - t.c.x) + (t.a.x - t.c.x) * (z - t.c.z)) * t.inverseArea;
        const float w = 1.f - u - v;
        if (u < -EdgeTolerance || v < -EdgeTolerance || w < -EdgeTolerance) {
            continue;
        }
        const float y = u * t.a.y + v * t.b.y + w * t.c.y;
        // The window separates storeys: with floors at 0 and 3, a window from -0.2 to 0.5 gives 0
        // although the other floor is higher.
        if (y >= low && y <= high && (!best || y > *best)) {
            best = y;
        }
    }
    return best;
}

}  // namespace engine::detail

/*
 * Gathers level geometry as an indexed triangle list with one area per triangle, and keeps each
 * box whole as well. Both add methods append, sharing no vertices between calls, so there are
 * always three indices for every area. Clear empties all the lists together to keep that true.
 */
#include "engine/navigation/NavMeshBuildInput.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>

namespace engine {

void NavMeshBuildInput::AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, NavigationArea area) {
    if (area == NavigationArea::None) {
        return;
    }
    const int first = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), {a, b, c});
    _indices.insert(_indices.end(), {first, first + 1, first + 2});
    _areas.push_back(area);
}

void NavMeshBuildInput::AddBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation,
                               NavigationArea area) {
    if (area == NavigationArea::None) {
        return;
    }
    // Negative extents would mirror the corners, and a rotation that is not of unit length would
    // distort them.
    halfExtents = glm::abs(halfExtents);
    rotation = glm::normalize(rotation);
    _boxes.push_back(Box{center, halfExtents, rotation, area});

    std::array<glm::vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of the index choose the side in x, y and z: corner 5 is (+, -, +). The
        // face table below relies on this numbering.
        const glm::vec3 sign{(i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f};
        corners[i] = center + rotation * (sign * halfExtents);
    }
    const int first = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    // Each face as four corner indices around it, with its outward axis; the winding is fixed
    // below so that every triangle's normal points out of the box (top faces up).
    struct Face {
        std::array<int, 4> quad;
        glm::vec3 outward;
    };
    const std::array<Face, 6> faces{{
        {{0, 2, 6, 4}, {-1.f, 0.f, 0.f}},
        {{1, 3, 7, 5}, {1.f, 0.f, 0.f}},
        {{0, 1, 5, 4}, {0.f, -1.f, 0.f}},
        {{2, 3, 7, 6}, {0.f, 1.f, 0.f}},
        {{0, 1, 3, 2}, {0.f, 0.f, -1.f}},
        {{4, 5, 7, 6}, {0.f, 0.f, 1.f}},
    }};
    for (const Face& face : faces) {
        const glm::vec3 outward = rotation * face.outward;
        for (const std::array<int, 3>& tri : {std::array<int, 3>{face.quad[0], face.quad[1], face.quad[2]},
                                              std::array<int, 3>{face.quad[0], face.quad[2], face.quad[3]}}) {
            const glm::vec3 normal =
                glm::cross(corners[tri[1]] - corners[tri[0]], corners[tri[2]] - corners[tri[0]]);
            // Swapping the last two corners reverses the normal. On an unrotated box the top
            // triangle 2, 3, 7 has its normal down, so it is stored as 2, 7, 3.
            const bool flip = glm::dot(normal, outward) < 0.f;
            _indices.insert(_indices.end(), {first + tri[0], first + (flip ? tri[2] : tri[1]),
                                             first + (flip ? tri[1] : tri[2])});
            _areas.push_back(area);
        }
    }
}

void NavMeshBuildInput::Clear() {
    _vertices.clear();
    _indices.clear();
    _areas.clear();
    _boxes.clear();
}

// False for empty input, and also when triangles exist but none is Walkable.
bool NavMeshBuildInput::HasWalkable() const {
    return std::find(_areas.begin(), _areas.end(), NavigationArea::Walkable) != _areas.end();
}

}  // namespace engine

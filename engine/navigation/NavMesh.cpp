/*
 * Turns input triangles and boxes into a single-tile Detour navigation mesh and answers point,
 * path, slide and ray queries on it. Build runs the Recast stages in a fixed order, each feeding
 * the next, and hands its result to Impl only after the last fallible step. Queries start from a
 * location, a position paired with a polygon ref, which FindNearest finds and MoveAlongSurface
 * carries on. Points coming back from the mesh pass through Feet, which lowers them to the input
 * floor. The const queries write to scratch buffers shared in Impl, so one NavMesh must not be
 * queried from two threads at once.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/navigation/NavMeshBuildInput.h"
#include "engine/navigation/detail/SurfaceGrid.h"

namespace engine {
namespace {

constexpr unsigned short WalkableFlag = 1;  // polygons need a flag, or the default filter rejects them
constexpr int MaxGridSide = 4096;           // voxel columns per side of a solo mesh
// Size of the search's node pool. When it runs out, findPath still succeeds with the best corridor
// found so far, which FindPath then reports as Partial.
constexpr int MaxQueryNodes = 4096;
constexpr int MaxCorners = 256;
constexpr int MaxVisited = 16;

/// Keeps Recast's first error message, so a failed build can say why.
class BuildContext final : public rcContext {
public:
    // Logging has to be switched on here, since rcContext does not call doLog otherwise.
    BuildContext() : rcContext(true) {}
    std::string firstError;

protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category == RC_LOG_ERROR && firstError.empty()) {
            // Recast passes the length separately. It is clamped because a negative value cast to
            // size_t would become a huge count.
            firstError.assign(message, static_cast<std::size_t>(std::max(length, 0)));
        }
    }
};

// Recast and Detour objects come from their own allocators and must go back through the matching
// free function, never through delete. Holding them in unique_ptr with these deleters lets Build
// return early at any stage without leaking.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
// Also releases the tile data, because Build hands it over with DT_TILE_FREE_DATA.
struct NavMeshDeleter {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
};
struct QueryDeleter {
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// Whether one of the box's axes stands vertical, so that it is a prism over its x-z outline.
bool IsUpright(const NavMeshBuildInput::Box& box) {
    for (const glm::vec3& axis :
         {glm::vec3{1.f, 0.f, 0.f}, glm::vec3{0.f, 1.f, 0.f}, glm::vec3{0.f, 0.f, 1.f}}) {
        // The y of a rotated unit axis is the cosine of its angle to the vertical, so 0.99999
        // allows a tilt of about a quarter of a degree. A box turned about y or lying flat on a
        // side still passes; one pitched by 10 degrees gives 0.985 and does not.
        if (std::abs((box.rotation * axis).y) > 0.99999f) {
            return true;
        }
    }
    return false;
}

/// The x-z outline of a box (convex hull of its corners), for marking its inside.
int BoxFootprint(const NavMeshBuildInput::Box& box, std::array<float, 8 * 3>& out) {
    std::array<glm::vec3, 8> points;
    for (int i = 0; i < 8; ++i) {
        // The low three bits of i choose the side on x, y and z: i = 5 (binary 101) gives (+1, -1,
        // +1).
        const glm::vec3 sign{(i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f};
        points[i] = box.center + box.rotation * (sign * box.halfExtents);
    }
    // The chain below needs the points ordered by x, then z. Corners standing one above the other
    // share both, land side by side, and the zero cross product drops one of them, so an upright
    // box ends up with four points.
    std::sort(points.begin(), points.end(),
              [](glm::vec3 a, glm::vec3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    // Positive for a turn one way in the x-z plane, negative for the other, zero for points in
    // line: o (0, 0), a (1, 0), b (1, 1) gives 1. Popping on <= 0 therefore removes points in line
    // too.
    const auto cross = [](glm::vec3 o, glm::vec3 a, glm::vec3 b) {
        return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
    };
    // Monotone chain; the hull's winding does not matter to Recast's point-in-polygon test.
    std::array<glm::vec3, 16> hull;
    int count = 0;
    for (int i = 0; i < 8; ++i) {
        while (count >= 2 && cross(hull[count - 2], hull[count - 1], points[i]) <= 0.f) {
            --count;
        }
        hull[count++] = points[i];
    }
    // The way back starts at the second last point. `lower` keeps the finished first chain from
    // being popped: if that left 3 points, popping starts only at 4. A box without width on one
    // axis ends with 2 points, which Build skips.
    for (int i = 6, lower = count + 1; i >= 0; --i) {
        while (count >= lower && cross(hull[count - 2], hull[count - 1], points[i]) <= 0.f) {
            --count;
        }
        hull[count++] = points[i];
    }
    --count;  // the last point repeats the first
    for (int i = 0; i < count; ++i) {
        out[i * 3] = hull[i].x;
        out[i * 3 + 1] = hull[i].y;
        out[i * 3 + 2] = hull[i].z;
    }
    return count;
}

}  // namespace

struct NavMesh::Impl {
    NavMeshSettings settings;
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
    // Declared after `mesh` so that it is destroyed first: the query holds a plain pointer to the
    // mesh.
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    dtQueryFilter filter;
    detail::SurfaceGrid surface;
    glm::vec3 searchExtents{5.f, 1.8f, 5.f};
    int polygonCount = 0;
    // Query scratch, sized once.
    mutable std::vector<dtPolyRef> path = std::vector<dtPolyRef>(MaxPathPolygons);
    mutable std::array<float, MaxCorners * 3> straight{};
    mutable std::array<dtPolyRef, MaxVisited> visited{};

    /// The input's floor height under a point the mesh returned, which Recast puts up to about a
    /// voxel higher.
    [[nodiscard]] glm::vec3 Feet(glm::vec3 meshPoint) const {
        // The window is lopsided because the mesh tends to lie above the floor: with a cell height
        // of 0.2, a mesh point at y = 1.0 looks for floor between 0.5 and 1.3. When none is found
        // the point keeps the mesh's height.
        const float ch = settings.cellHeight;
        if (const auto floor = surface.HeightAt(meshPoint.x, meshPoint.z, meshPoint.y - 2.5f * ch,
                                                meshPoint.y + 1.5f * ch)) {
            meshPoint.y = *floor;
        }
        return meshPoint;
    }

    // Finds the polygon nearest to `point` within a box of half size `extents`. Returns 0 both on
    // failure and when the box is empty, and then leaves `nearest` untouched. Passing &point.x
    // relies on glm::vec3 being three packed floats, as do the other Detour calls here.
    [[nodiscard]] dtPolyRef Nearest(glm::vec3 point, glm::vec3 extents, glm::vec3& nearest) const {
        dtPolyRef ref = 0;
        float found[3];
        if (dtStatusFailed(query->findNearestPoly(&point.x, &extents.x, &filter, &ref, found)) || ref == 0) {
            return 0;  // success with ref 0 means nothing in the box
        }
        nearest = {found[0], found[1], found[2]};
        return ref;
    }
};

NavMesh::NavMesh() : _impl(std::make_unique<Impl>()) {
    // A polygon passes the filter when it shares a flag with the include mask and none with the
    // exclude mask. The filter is set once here and survives Clear and Build.
    _impl->filter.setIncludeFlags(WalkableFlag);
    _impl->filter.setExcludeFlags(0);
}

NavMesh::~NavMesh() = default;

// The query goes before the mesh it points to. Settings, search extents and filter stay. Locations
// found earlier name polygons of the old mesh and have to be looked up again after a rebuild.
void NavMesh::Clear() {
    _impl->query.reset();
    _impl->mesh.reset();
    _impl->surface.Clear();
    _impl->polygonCount = 0;
}

bool NavMesh::HasMesh() const {
    return _impl->mesh != nullptr;
}

int NavMesh::PolygonCount() const {
    return _impl->polygonCount;
}

const NavMeshSettings& NavMesh::Settings() const {
    return _impl->settings;
}

glm::vec3 NavMesh::SearchExtents() const {
    return _impl->searchExtents;
}

// Values that are not finite and positive are ignored and the old extents stay. Build resets the
// extents, so a custom size must be set after it.
void NavMesh::SetSearchExtents(glm::vec3 halfExtents) {
    if (Finite(halfExtents) && halfExtents.x > 0.f && halfExtents.y > 0.f && halfExtents.z > 0.f) {
        _impl->searchExtents = halfExtents;
    }
}

// The old mesh is dropped first, so a failed build leaves no mesh at all, with the reason in
// `message`. `built` is set only at the very end.
NavMeshBuildResult NavMesh::Build(const NavMeshBuildInput& input, const NavMeshSettings& settings) {
    Clear();
    NavMeshBuildResult result;
    if (const auto problems = settings.Problems(); !problems.empty()) {
        result.message = "navigation setting '" + problems.front().field + "' " + problems.front().message;
        return result;
    }
    // Stored before the geometry is checked, so Settings() shows these values even if the build
    // fails later.
    _impl->settings = settings;
    _impl->searchExtents = {5.f, settings.agentHeight, 5.f};
    if (!input.HasWalkable()) {
        result.message = "nothing is marked walkable";
        return result;
    }
    const std::vector<glm::vec3>& vertices = input.Vertices();
    for (const glm::vec3& vertex : vertices) {
        if (!Finite(vertex)) {
            result.message = "the geometry has a vertex that is not a finite number";
            return result;
        }
    }
    const int vertexCount = static_cast<int>(vertices.size());
    const int triangleCount = static_cast<int>(input.TriangleCount());
    // The vertices are handed to Recast as one flat float array. front() needs at least one
    // vertex, for which this relies on the HasWalkable check above.
    const float* vertexData = &vertices.front().x;

    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentSlope;
    // Rounding goes against the agent each time: height and radius up, climb down. With 0.2 high
    // and 0.3 wide cells, a height of 1.7 becomes 9 cells, a climb of 0.5 becomes 2, and a radius
    // of 0.5 becomes 2.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    // Edge length and region areas are counted in cells, so their size in the world follows the
    // cell size: at 0.25 the longest edge is 48 cells, the smallest region kept on its own is 4
    // square metres, and regions under 25 are merged where possible.
    config.maxEdgeLen = static_cast<int>(12.f / config.cs);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = 6.f * config.cs;
    config.detailSampleMaxError = config.ch;
    rcCalcBounds(vertexData, vertexCount, config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    // Checked before the voxel grid is allocated. A floor 1200 metres wide needs 4800 columns at a
    // cell size of 0.25 and is refused; at 0.3 it needs 4000 and fits.
    if (config.width > MaxGridSide || config.height > MaxGridSide) {
        result.message = "the geometry spans " + std::to_string(config.width) + " by " +
                         std::to_string(config.height) + " cells, more than " + std::to_string(MaxGridSide) +
                         " per side; raise the cell size";
        return result;
    }

    BuildContext context;
    const auto failed = [&](const char* step) {
        result.message = std::string(step) + " failed" +
                         (context.firstError.empty() ? std::string() : ": " + context.firstError);
        return result;
    };

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch)) {
        return failed("making the voxel grid");
    }
    // Walkable triangles keep their area only where they face up within the slope; obstacles
    // are solid but never walkable.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
    std::vector<int> walkableTriangles;
    // Compares cosines instead of angles: for a 45 degree limit the normal's y must exceed 0.707.
    // Winding matters, because a floor triangle wound the other way has a downward normal and
    // stays unwalkable.
    const float minUp = std::cos(settings.agentSlope * 3.14159265358979f / 180.f);
    for (int t = 0; t < triangleCount; ++t) {
        if (input.TriangleAreas()[t] != NavigationArea::Walkable) {
            continue;
        }
        const glm::vec3 a = vertices[input.Indices()[t * 3]];
        const glm::vec3 normal =
            glm::cross(vertices[input.Indices()[t * 3 + 1]] - a, vertices[input.Indices()[t * 3 + 2]] - a);
        const float length = glm::length(normal);
        // The length test keeps a triangle without area from dividing by zero. The triangles
        // collected here later form the surface grid, so Feet lowers points onto walkable floor
        // and not onto obstacles.
        if (length > 0.f && normal.y / length > minUp) {
            areas[t] = RC_WALKABLE_AREA;
            walkableTriangles.push_back(t);
        }
    }
    if (!rcRasterizeTriangles(&context, vertexData, vertexCount, input.Indices().data(), areas.data(),
                              triangleCount, *solid, config.walkableClimb)) {
        return failed("rasterizing the geometry");
    }
    // This filter has to run first: it makes low spans within the climb height walkable, whereas
    // the next two only take walkability away, at ledges and under low ceilings. Run last, it
    // could give back what they removed.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact)) {
        return failed("compacting the voxel grid");
    }
    solid.reset();
    // Nothing is walkable inside an upright box: its bottom face would otherwise merge with the floor
    // under it. Walkable boxes keep their top (marked up to half a voxel below it); obstacles lose it
    // too. Tilted boxes are left to the rasterizer: thin ones (ramps) have no inside to speak of.
    for (const NavMeshBuildInput::Box& box : input.Boxes()) {
        if (!IsUpright(box)) {
            continue;  // a tilted box (a ramp) is no prism: its outline would blank the slope itself
        }
        std::array<float, 8 * 3> outline{};
        const int corners = BoxFootprint(box, outline);
        if (corners < 3) {
            continue;
        }
        // The height range comes from all eight corners, since any of the box's own axes may be
        // the vertical one.
        float bottom = INFINITY, top = -INFINITY;
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 sign{(i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f};
            const float y = (box.center + box.rotation * (sign * box.halfExtents)).y;
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
        // With a cell height of 0.2 and a top at 1.0, an obstacle is blanked up to 1.3 and a
        // walkable box up to 0.9. The extra height matters for low obstacles, whose tops the
        // low-hanging filter may have made walkable.
        const float upTo =
            box.area == NavigationArea::Obstacle ? top + 1.5f * config.ch : top - 0.5f * config.ch;
        // A walkable box thinner than half a voxel has nothing to blank.
        if (upTo > bottom) {
            rcMarkConvexPolyArea(&context, outline.data(), corners, bottom, upTo, RC_NULL_AREA, *compact);
        }
    }
    // Comes after the boxes are blanked, so the agent's radius is kept from their outlines as well
    // as from walls and ledges.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact)) {
        return failed("keeping the agent radius from walls");
    }
    // The regions are grown from the distance field, so it must be built first. The border size is
    // 0 because there are no neighbouring tiles.
    if (!rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) {
        return failed("dividing the floor into regions");
    }
    std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours)) {
        return failed("tracing the region outlines");
    }
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons)) {
        return failed("making polygons");
    }
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail)) {
        return failed("sampling the floor heights");
    }
    if (polygons->npolys == 0) {
        result.message = "no walkable floor is left once the agent's radius and height are kept clear";
        return result;
    }
    // Recast leaves the flags for the caller to fill. Without this loop the filter would reject
    // every polygon and all lookups would come back empty.
    for (int i = 0; i < polygons->npolys; ++i) {
        polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? WalkableFlag : 0;
    }

    // The parameters only point into `polygons` and `detail`, which must live until
    // dtCreateNavMeshData has copied them. Agent sizes go in as world units here, not in voxels.
    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        result.message = "packing the mesh failed (too many vertices for one tile; raise the cell size)";
        return result;
    }
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh(dtAllocNavMesh());
    if (!mesh) {
        dtFree(data);
        result.message = "out of memory";
        return result;
    }
    // Ownership of `data` passes to the mesh only when init succeeds; until then each failure path
    // frees it by hand.
    if (dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        result.message = "loading the mesh failed";
        return result;
    }
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.get(), MaxQueryNodes))) {
        result.message = "making the path search failed";
        return result;
    }
    // Nothing below can report a failure, so Impl gets mesh and query together. Moving the
    // pointers leaves the mesh object where it is, so the query's pointer to it stays valid.
    _impl->mesh = std::move(mesh);
    _impl->query = std::move(query);
    _impl->polygonCount = polygons->npolys;
    // The last argument is eight cell widths but at least 1: a cell size of 0.25 gives 2, and 0.1
    // gives 1.
    _impl->surface.Build(vertices, input.Indices(), walkableTriangles, std::max(1.f, 8.f * config.cs));
    result.built = true;
    result.polygonCount = _impl->polygonCount;
    return result;
}

NavQueryStatus NavMesh::FindNearest(glm::vec3 point, glm::vec3 halfExtents, NavLocation& nearest) const {
    if (!HasMesh()) {
        return NavQueryStatus::NoMesh;
    }
    if (!Finite(point) || !Finite(halfExtents) || halfExtents.x < 0.f || halfExtents.y < 0.f ||
        halfExtents.z < 0.f) {
        return NavQueryStatus::InvalidInput;
    }
    glm::vec3 found;
    const dtPolyRef ref = _impl->Nearest(point, halfExtents, found);
    if (ref == 0) {
        return NavQueryStatus::StartOffMesh;
    }
    // Written only on success; with any other status the caller's `nearest` keeps its old value.
    nearest = NavLocation{_impl->Feet(found), ref};
    return NavQueryStatus::Complete;
}

bool NavMesh::IsOnMesh(glm::vec3 point, float maxDistance) const {
    if (!std::isfinite(maxDistance) || maxDistance < 0.f) {
        return false;
    }
    // The box reaches a voxel further up and down: the mesh itself floats above the floor.
    const float slack = 3.f * _impl->settings.cellHeight;
    NavLocation nearest;
    if (FindNearest(point, {maxDistance, maxDistance + slack, maxDistance}, nearest) !=
        NavQueryStatus::Complete) {
        return false;
    }
    // The search covers a box, so the real distance is checked again: with maxDistance 1, a point
    // off by 1 in both x and z is 1.41 away and is refused.
    return glm::distance(nearest.position, point) <= maxDistance;
}

NavPath NavMesh::FindPath(glm::vec3 start, glm::vec3 goal, std::span<glm::vec3> corners) const {
    NavLocation from;
    const NavQueryStatus found = FindNearest(start, _impl->searchExtents, from);
    if (found != NavQueryStatus::Complete) {
        return NavPath{found};
    }
    return FindPath(from, goal, corners);
}

NavPath NavMesh::FindPath(const NavLocation& start, glm::vec3 goal, std::span<glm::vec3> corners) const {
    if (!HasMesh()) {
        return NavPath{NavQueryStatus::NoMesh};
    }
    if (corners.empty() || !Finite(goal) || !Finite(start.position)) {
        return NavPath{NavQueryStatus::InvalidInput};
    }
    if (!_impl->mesh->isValidPolyRef(static_cast<dtPolyRef>(start.polygon))) {
        return NavPath{NavQueryStatus::StartOffMesh};
    }
    glm::vec3 end;
    const dtPolyRef endRef = _impl->Nearest(goal, _impl->searchExtents, end);
    if (endRef == 0) {
        return NavPath{NavQueryStatus::GoalOffMesh};
    }
    const auto startRef = static_cast<dtPolyRef>(start.polygon);
    int polygonCount = 0;
    const dtStatus searched =
        _impl->query->findPath(startRef, endRef, &start.position.x, &end.x, &_impl->filter,
                               _impl->path.data(), &polygonCount, MaxPathPolygons);
    if (dtStatusFailed(searched) || polygonCount == 0) {
        return NavPath{NavQueryStatus::StartOffMesh};
    }
    NavPath path;
    path.status = NavQueryStatus::Complete;
    // The corridor can also stop short when the node pool runs out or it exceeds MaxPathPolygons,
    // so Partial does not prove that the goal is unreachable.
    if (_impl->path[polygonCount - 1] != endRef) {
        // Out of reach: end at the point of the last polygon nearest the goal.
        path.status = NavQueryStatus::Partial;
        float closest[3];
        if (dtStatusFailed(
                _impl->query->closestPointOnPoly(_impl->path[polygonCount - 1], &end.x, closest, nullptr))) {
            return NavPath{NavQueryStatus::StartOffMesh};
        }
        end = {closest[0], closest[1], closest[2]};
    }
    // Limited by both the caller's span and the scratch buffer, so the writes to `corners` below
    // stay in range.
    const int maxCorners = static_cast<int>(std::min<std::size_t>(corners.size(), MaxCorners));
    int cornerCount = 0;
    const dtStatus straightened =
        _impl->query->findStraightPath(&start.position.x, &end.x, _impl->path.data(), polygonCount,
                                       _impl->straight.data(), nullptr, nullptr, &cornerCount, maxCorners);
    if (dtStatusFailed(straightened) || cornerCount == 0) {
        return NavPath{NavQueryStatus::StartOffMesh};
    }
    // Set when the corners filled the buffer; the last one may then lie short of the path's end.
    path.truncated = dtStatusDetail(straightened, DT_BUFFER_TOO_SMALL);
    path.cornerCount = cornerCount;
    for (int i = 0; i < cornerCount; ++i) {
        const glm::vec3 corner{_impl->straight[i * 3], _impl->straight[i * 3 + 1],
                               _impl->straight[i * 3 + 2]};
        corners[i] = _impl->Feet(corner);
    }
    corners[0] = start.position;  // the start as given, not re-sampled
    return path;
}

// Slides from a known polygon towards `target`, stopping at or following the mesh's edges. If the
// move cannot be made, `from` comes back unchanged, so the result can be fed straight into the
// next call.
NavLocation NavMesh::MoveAlongSurface(const NavLocation& from, glm::vec3 target) const {
    if (!HasMesh() || !Finite(target) || !Finite(from.position) ||
        !_impl->mesh->isValidPolyRef(static_cast<dtPolyRef>(from.polygon))) {
        return from;
    }
    float moved[3];
    int visitedCount = 0;
    const auto startRef = static_cast<dtPolyRef>(from.polygon);
    if (dtStatusFailed(_impl->query->moveAlongSurface(startRef, &from.position.x, &target.x, &_impl->filter,
                                                      moved, _impl->visited.data(), &visitedCount,
                                                      MaxVisited)) ||
        visitedCount == 0) {
        return from;
    }
    // The last polygon visited is the one the move ended in, and becomes the new location's ref.
    const dtPolyRef ref = _impl->visited[visitedCount - 1];
    float height = moved[1];
    // moveAlongSurface does not fit the result's height to the surface, so it is looked up. That
    // lookup can fail for a point right on a polygon's edge; the closest point on the polygon then
    // supplies the height.
    if (dtStatusFailed(_impl->query->getPolyHeight(ref, moved, &height))) {
        float closest[3];
        if (dtStatusSucceed(_impl->query->closestPointOnPoly(ref, moved, closest, nullptr))) {
            height = closest[1];
        }
    }
    return NavLocation{_impl->Feet({moved[0], height, moved[2]}), ref};
}

// True only when a mesh edge blocks the way. A clear line and unusable input both give false and
// leave `hit` alone.
bool NavMesh::Raycast(const NavLocation& from, glm::vec3 to, glm::vec3& hit) const {
    if (!HasMesh() || !Finite(to) || !Finite(from.position) ||
        !_impl->mesh->isValidPolyRef(static_cast<dtPolyRef>(from.polygon))) {
        return false;
    }
    float t = 0.f;
    float normal[3];
    int crossed = 0;
    // Reuses the path buffer of FindPath for the polygons crossed, overwriting the last corridor.
    if (dtStatusFailed(_impl->query->raycast(static_cast<dtPolyRef>(from.polygon), &from.position.x, &to.x,
                                             &_impl->filter, &t, normal, _impl->path.data(), &crossed,
                                             MaxPathPolygons)) ||
        t > 1.f) {
        return false;  // t is FLT_MAX when no edge is hit
    }
    // t is the fraction of the way covered: from x = 0 to x = 10 with t = 0.25, the hit is at 2.5.
    // The ray works in x-z only, so the height on this line is a first guess, replaced by that of
    // the last polygon crossed when it has one.
    glm::vec3 point = from.position + (to - from.position) * t;
    if (crossed > 0) {
        float height = point.y;
        if (dtStatusSucceed(_impl->query->getPolyHeight(_impl->path[crossed - 1], &point.x, &height))) {
            point.y = height;
        }
    }
    hit = _impl->Feet(point);
    return true;
}

}  // namespace engine

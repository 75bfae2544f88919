/*
 * Times building a navigation mesh, finding a path across it and moving agents over it, each
 * through the engine's own classes and again through Recast and Detour alone. Both sides use one
 * generated house: BuildHouse produces its boxes, which HouseInput gathers as mesh input and
 * AgentsFrame places in a world as colliders. RawBuild turns the same input and settings into a
 * plain Detour mesh and query, which the raw path and raw agent cases then use. Setup stays
 * outside the timed loops, so an engine case and its raw counterpart can be compared at equal
 * arguments.
 */
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuildInput.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

using engine::NavigationArea;

constexpr float RoomSize = 5.f;
constexpr float WallHeight = 2.5f;
constexpr float Door = 1.2f;
// glm takes w first, so this is the rotation by nothing.
const glm::quat Identity{1.f, 0.f, 0.f, 0.f};

/// The test house: `rooms` rooms of 5 m x 5 m on a square grid (rounded up), every inner wall with
/// a doorway in its middle, on one floor. Calls add(center, size, area) for each box.
template <class Add>
int BuildHouse(int rooms, Add&& add) {
    // The square is rounded up: 4 rooms give side 2, but 5 give side 3 and so 9 rooms.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(rooms))));
    const float extent = side * RoomSize;
    // The floor is 0.2 thick and centred at -0.1, so its top lies at y = 0, the height of the
    // start and goal points in the benchmarks.
    add(glm::vec3{extent / 2.f, -0.1f, extent / 2.f}, glm::vec3{extent, 0.2f, extent},
        NavigationArea::Walkable);
    // A grid of side rooms has side + 1 wall lines in each direction; the first and last are the
    // outer walls. Side 8 gives 257 boxes: the floor, 32 outer pieces and 224 inner ones.
    for (int line = 0; line <= side; ++line) {
        const float at = line * RoomSize;
        for (int cell = 0; cell < side; ++cell) {
            const float from = cell * RoomSize;
            const bool outer = line == 0 || line == side;
            // An inner wall is two pieces with the doorway between them: (5 - 1.2) / 2 = 1.9 m
            // each, centred 0.95 m and 4.05 m into the cell, which leaves 1.9 to 3.1 m open.
            const float piece = outer ? RoomSize : (RoomSize - Door) / 2.f;
            for (int part = 0; part < (outer ? 1 : 2); ++part) {
                const float middle = outer ? from + RoomSize / 2.f
                                           : (part == 0 ? from + piece / 2.f : from + RoomSize - piece / 2.f);
                // Each pass adds one wall at x = at running along z, and below it the mirrored
                // wall at z = at running along x, so one loop covers both directions.
                add(glm::vec3{at, WallHeight / 2.f, middle}, glm::vec3{0.2f, WallHeight, piece},
                    NavigationArea::Obstacle);
                add(glm::vec3{middle, WallHeight / 2.f, at}, glm::vec3{piece, WallHeight, 0.2f},
                    NavigationArea::Obstacle);
            }
        }
    }
    return side;
}

// Gathers the house as mesh input, passing AddBox half of each size. The side goes out through the
// reference, since callers need it to place a goal in the far corner room.
engine::NavMeshBuildInput HouseInput(int rooms, int& side) {
    engine::NavMeshBuildInput input;
    side = BuildHouse(rooms, [&](glm::vec3 center, glm::vec3 size, NavigationArea area) {
        input.AddBox(center, size * 0.5f, Identity, area);
    });
    return input;
}

// Owns a Detour mesh and the query that runs on it. The query points into the mesh, so it is freed
// first.
struct RawMesh {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    ~RawMesh() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
};

/// The same build with Recast and Detour alone: the same geometry, areas and configuration, without
/// the engine's box interiors and floor heights.
std::unique_ptr<RawMesh> RawBuild(const engine::NavMeshBuildInput& input, const engine::NavMeshSettings& s) {
    rcContext context(false);
    rcConfig config{};
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.agentSlope;
    // Recast counts these limits in whole cells. Height and radius round up and climb rounds down,
    // so rounding never makes the agent smaller or more able than the settings say: a radius of
    // 0.25 with cells of 0.1 becomes 3 cells.
    config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(s.agentClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.f / config.cs);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 64;
    config.mergeRegionArea = 400;
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = 6.f * config.cs;
    config.detailSampleMaxError = config.ch;
    // Recast reads the vertices as a flat run of floats, three to each vertex. Taking the front
    // element needs an input with at least one vertex.
    const float* verts = &input.Vertices().front().x;
    const int nverts = static_cast<int>(input.Vertices().size());
    const int ntris = static_cast<int>(input.TriangleCount());
    rcCalcBounds(verts, nverts, config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    rcHeightfield* solid = rcAllocHeightfield();
    rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                        config.ch);
    // Obstacle triangles keep the null area. They are still rasterized, so walls take up space in
    // the heightfield without becoming walkable.
    std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), RC_NULL_AREA);
    std::vector<int> walkable;
    for (int t = 0; t < ntris; ++t) {
        if (input.TriangleAreas()[t] == NavigationArea::Walkable) {
            walkable.insert(walkable.end(), &input.Indices()[t * 3], &input.Indices()[t * 3] + 3);
        }
    }
    // Marking only writes to triangles flat enough to walk on. The others keep the 0 set here,
    // which is Recast's null area.
    std::vector<unsigned char> walkableAreas(walkable.size() / 3, 0);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, verts, nverts, walkable.data(),
                            static_cast<int>(walkableAreas.size()), walkableAreas.data());
    // Puts the marks back at their triangles' own indices. w advances in the order in which the
    // walkable triangles were gathered: for walkable, obstacle, walkable, triangle 0 takes mark 0
    // and triangle 2 takes mark 1.
    for (int t = 0, w = 0; t < ntris; ++t) {
        if (input.TriangleAreas()[t] == NavigationArea::Walkable) {
            areas[t] = walkableAreas[w++];
        }
    }
    rcRasterizeTriangles(&context, verts, nverts, input.Indices().data(), areas.data(), ntris, *solid,
                         config.walkableClimb);
    // The filters change only the areas of spans, so they must run before the compact heightfield
    // is built, which keeps walkable spans alone.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *chf);
    rcFreeHeightField(solid);
    // Pulls the walkable area back from walls by the agent's radius, so that a path for the
    // agent's centre leaves room for its body.
    rcErodeWalkableArea(&context, config.walkableRadius, *chf);
    // The region step grows its regions from this distance field and needs it built first.
    rcBuildDistanceField(&context, *chf);
    rcBuildRegions(&context, *chf, 0, config.minRegionArea, config.mergeRegionArea);
    rcContourSet* cset = rcAllocContourSet();
    rcBuildContours(&context, *chf, config.maxSimplificationError, config.maxEdgeLen, *cset);
    rcPolyMesh* pmesh = rcAllocPolyMesh();
    rcBuildPolyMesh(&context, *cset, config.maxVertsPerPoly, *pmesh);
    rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
    // Detail heights are sampled from the compact heightfield, which is why it is freed only after
    // this call.
    rcBuildPolyMeshDetail(&context, *pmesh, *chf, config.detailSampleDist, config.detailSampleMaxError,
                          *dmesh);
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(cset);
    // The default dtQueryFilter accepts a polygon only if it has some flag set. Recast leaves the
    // flags at 0, and without this loop queries would find nothing.
    for (int i = 0; i < pmesh->npolys; ++i) {
        pmesh->flags[i] = 1;
    }
    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Unlike the Recast configuration, Detour takes these three in world units, so the settings go
    // in unrounded.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    // The tile data is a self-contained copy, so both Recast meshes can be freed right after it.
    dtCreateNavMeshData(&params, &data, &size);
    rcFreePolyMesh(pmesh);
    rcFreePolyMeshDetail(dmesh);
    auto raw = std::make_unique<RawMesh>();
    raw->mesh = dtAllocNavMesh();
    // The flag hands the tile data to the mesh, which frees it along with itself.
    raw->mesh->init(data, size, DT_TILE_FREE_DATA);
    raw->query = dtAllocNavMeshQuery();
    raw->query->init(raw->mesh, 4096);
    return raw;
}

// Building the test house's mesh, by number of rooms.
void BM_NavMeshBuild(benchmark::State& state) {
    int side = 0;
    const engine::NavMeshBuildInput input = HouseInput(static_cast<int>(state.range(0)), side);
    engine::NavMesh mesh;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mesh.Build(input, {}).polygonCount);
    }
    state.counters["polygons"] = mesh.PolygonCount();
}
BENCHMARK(BM_NavMeshBuild)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);

// The same build with raw Recast and Detour.
void BM_RawRecastBuild(benchmark::State& state) {
    int side = 0;
    const engine::NavMeshBuildInput input = HouseInput(static_cast<int>(state.range(0)), side);
    for (auto _ : state) {
        // The result dies at the end of this statement, so the time includes freeing the mesh and
        // its query.
        benchmark::DoNotOptimize(RawBuild(input, {}).get());
    }
}
BENCHMARK(BM_RawRecastBuild)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);

// A path across the house, corner room to corner room, by number of rooms.
void BM_NavMeshFindPath(benchmark::State& state) {
    int side = 0;
    const engine::NavMeshBuildInput input = HouseInput(static_cast<int>(state.range(0)), side);
    engine::NavMesh mesh;
    mesh.Build(input, {});
    engine::NavLocation start;
    // The start is located once, outside the loop; the timed call takes it ready-made and gets the
    // goal as a bare point.
    mesh.FindNearest({1.f, 0.f, 1.f}, {1.f, 2.f, 1.f}, start);
    const glm::vec3 goal{side * RoomSize - 1.f, 0.f, side * RoomSize - 1.f};
    std::array<glm::vec3, 256> corners{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(mesh.FindPath(start, goal, corners).cornerCount);
    }
}
// The counts are perfect squares, giving sides of 2, 4, 8 and 16 with no rounding up.
BENCHMARK(BM_NavMeshFindPath)->Arg(4)->Arg(16)->Arg(64)->Arg(256);

// The same query with raw Detour: the goal's polygon, the polygon path, the corners.
void BM_RawDetourFindPath(benchmark::State& state) {
    int side = 0;
    const engine::NavMeshBuildInput input = HouseInput(static_cast<int>(state.range(0)), side);
    const std::unique_ptr<RawMesh> raw = RawBuild(input, {});
    dtQueryFilter filter;
    const float extents[3] = {5.f, 1.8f, 5.f};
    const float from[3] = {1.f, 0.f, 1.f};
    const float to[3] = {side * RoomSize - 1.f, 0.f, side * RoomSize - 1.f};
    dtPolyRef startRef = 0;
    float startPos[3];
    raw->query->findNearestPoly(from, extents, &filter, &startRef, startPos);
    // The buffers match the limits passed below: 2048 polygons, and 256 corners of three floats.
    std::vector<dtPolyRef> path(2048);
    std::array<float, 256 * 3> straight{};
    for (auto _ : state) {
        dtPolyRef endRef = 0;
        float endPos[3];
        // The goal's polygon is looked up in every iteration while the start's is not, the same
        // split of work as in the engine's case.
        raw->query->findNearestPoly(to, extents, &filter, &endRef, endPos);
        int count = 0;
        raw->query->findPath(startRef, endRef, startPos, endPos, &filter, path.data(), &count, 2048);
        int corners = 0;
        raw->query->findStraightPath(startPos, endPos, path.data(), count, straight.data(), nullptr, nullptr,
                                     &corners, 256);
        benchmark::DoNotOptimize(corners);
    }
}
BENCHMARK(BM_RawDetourFindPath)->Arg(4)->Arg(16)->Arg(64)->Arg(256);

// A frame of the world with this many agents in a house of 64 rooms, walking across it or (with
// `walking` false) standing: the difference is the cost of the moves.
void AgentsFrame(benchmark::State& state, bool walking) {
    engine::TypeRegistry types;
    engine::World world{types, 1};
    auto& navigation = world.AddModule<engine::NavigationSystem>(world);
    world.AddModule<engine::PhysicsWorld>(world);
    const int side = BuildHouse(64, [&](glm::vec3 center, glm::vec3 size, NavigationArea area) {
        engine::GameObject& object = world.CreateGameObject("box");
        object.GetTransform().SetPosition(center);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        box.SetNavigation(area);
    });
    const auto count = static_cast<int>(state.range(0));
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& object = world.CreateGameObject("agent");
        // 37 and 41 share no factor, so a starting spot repeats only after 37 * 41 = 1517 agents.
        const float x = 1.f + static_cast<float>(i % 37) * 0.1f;
        object.GetTransform().SetPosition({x, 0.f, 1.f + static_cast<float>(i % 41) * 0.1f});
        agents.push_back(&object.AddComponent<engine::NavMeshAgent>());
    }
    // One step before the loop keeps the world's first-step work out of the measured steps.
    world.Step(1.f / 60.f);
    const glm::vec3 far{side * RoomSize - 1.f, 0.f, side * RoomSize - 1.f};
    for (engine::NavMeshAgent* agent : agents) {
        // At 0.5 m/s an agent covers about 8 mm a step. The straight line from (1, 1) to (39, 39)
        // is 53.7 m, or roughly 6,450 steps, so walkers stay under way for a long run. Standing
        // agents get the same speed, leaving the destination as the only difference.
        agent->SetSpeed(0.5f);
        if (walking) {
            agent->SetDestination(far);
        }
    }
    for (auto _ : state) {
        world.Step(1.f / 60.f);
    }
    benchmark::DoNotOptimize(navigation.HasMesh());
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_NavigationAgentsStep(benchmark::State& state) {
    AgentsFrame(state, true);
}
BENCHMARK(BM_NavigationAgentsStep)->Arg(100)->Arg(1000)->Arg(10000);

void BM_NavigationAgentsAtRest(benchmark::State& state) {
    AgentsFrame(state, false);
}
BENCHMARK(BM_NavigationAgentsAtRest)->Arg(100)->Arg(1000)->Arg(10000);

// The same moves with raw Detour: each agent slides along the surface and takes the floor height.
void BM_RawDetourAgentsStep(benchmark::State& state) {
    int side = 0;
    const engine::NavMeshBuildInput input = HouseInput(64, side);
    const std::unique_ptr<RawMesh> raw = RawBuild(input, {});
    dtQueryFilter filter;
    const float extents[3] = {1.f, 1.8f, 1.f};
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<dtPolyRef> refs(count);
    std::vector<std::array<float, 3>> positions(count);
    // Uses the same starting spots as AgentsFrame, each snapped to the mesh together with its
    // polygon.
    for (std::size_t i = 0; i < count; ++i) {
        const float at[3] = {1.f + static_cast<float>(i % 37) * 0.1f, 0.f,
                             1.f + static_cast<float>(i % 41) * 0.1f};
        raw->query->findNearestPoly(at, extents, &filter, &refs[i], positions[i].data());
    }
    std::array<dtPolyRef, 16> visited{};
    const float step = 0.5f / 60.f;
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) {
            // 0.7071 on both axes makes the diagonal move exactly one step long, about 5.9 mm
            // along each.
            const float target[3] = {positions[i][0] + step * 0.7071f, positions[i][1],
                                     positions[i][2] + step * 0.7071f};
            float moved[3];
            int visitedCount = 0;
            raw->query->moveAlongSurface(refs[i], positions[i].data(), target, &filter, moved, visited.data(),
                                         &visitedCount, 16);
            if (visitedCount > 0) {
                // The last polygon visited is the one the agent ended on. The next move has to
                // start from it, since Detour expects the reference and the position to belong
                // together.
                refs[i] = visited[visitedCount - 1];
                // Sliding along the surface does not settle the height, so it is read from the
                // polygon's detail mesh afterwards.
                raw->query->getPolyHeight(refs[i], moved, &moved[1]);
                positions[i] = {moved[0], moved[1], moved[2]};
            }
        }
        // Makes the compiler treat the updated positions as observed, so the moves cannot be
        // dropped.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_RawDetourAgentsStep)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

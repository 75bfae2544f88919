/*
 * Builds navigation meshes from hand-placed boxes and queries them directly, with no world or
 * agents. Boxes go into a NavMeshBuildInput, Build turns that into a mesh or a message saying why
 * not, and only then do the queries have anything to answer. FindPath writes its corners into a
 * span the caller owns and returns a status and a count, so only that many entries mean anything.
 * The NavMeshTest fixture builds the same house afresh for each test; the other tests build small
 * scenes to pin down heights, climbs, slopes and failures.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuildInput.h"

namespace {

using engine::NavigationArea;
using engine::NavLocation;
using engine::NavMesh;
using engine::NavMeshBuildInput;
using engine::NavQueryStatus;

// The quaternion's constructor takes w first, so this is no rotation.
const glm::quat Identity{1.f, 0.f, 0.f, 0.f};

/// A floor 20 x 10 with its top at y = 0, split at x = 0 by a wall with a 1.5 m doorway at
/// z in [2, 3.5], and an island floor at x in [15, 20] that no path reaches.
NavMeshBuildInput House() {
    NavMeshBuildInput input;
    // AddBox takes a centre and half extents: 10 by 5 makes the 20 x 10 floor, and a centre at
    // -0.1 with a half height of 0.1 puts its top at 0.
    input.AddBox({0.f, -0.1f, 0.f}, {10.f, 0.1f, 5.f}, Identity, NavigationArea::Walkable);
    // This part of the wall runs from z = -5 to 2 and the next from 3.5 to 5, which leaves the
    // doorway between them.
    input.AddBox({0.f, 1.25f, -1.5f}, {0.1f, 1.25f, 3.5f}, Identity, NavigationArea::Obstacle);
    input.AddBox({0.f, 1.25f, 4.25f}, {0.1f, 1.25f, 0.75f}, Identity, NavigationArea::Obstacle);
    input.AddBox({17.5f, -0.1f, 0.f}, {2.5f, 0.1f, 2.5f}, Identity, NavigationArea::Walkable);
    return input;
}

class NavMeshTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes the test framework skip the test body, so no query runs
        // on a mesh that was not built.
        const engine::NavMeshBuildResult result = mesh.Build(House(), {});
        ASSERT_TRUE(result.built) << result.message;
    }

    // Reads only the first `count` corners; what lies past them is left from initialisation or an
    // earlier query. A count of 0 or 1 gives 0.
    float PathLength(int count) const {
        float length = 0.f;
        for (int i = 1; i < count; ++i) {
            length += glm::distance(corners[i - 1], corners[i]);
        }
        return length;
    }

    NavMesh mesh;
    std::array<glm::vec3, 64> corners{};
};

TEST_F(NavMeshTest, PathGoesAroundTheWallThroughTheDoorway) {
    const engine::NavPath path = mesh.FindPath(glm::vec3{-5.f, 0.f, 0.f}, {5.f, 0.f, 0.f}, corners);
    ASSERT_EQ(path.status, NavQueryStatus::Complete);
    // Start and goal alone would be a straight line through the wall, so there must be at least
    // one bend between them.
    ASSERT_GE(path.cornerCount, 3);
    EXPECT_EQ(corners[0], glm::vec3(-5.f, 0.f, 0.f));
    EXPECT_NEAR(glm::distance(corners[path.cornerCount - 1], glm::vec3(5.f, 0.f, 0.f)), 0.f, 1e-3f);
    // Every crossing of the wall's plane is inside the doorway, kept a radius from its jambs.
    for (int i = 1; i < path.cornerCount; ++i) {
        const glm::vec3 a = corners[i - 1], b = corners[i];
        // The ends lie on different sides of x = 0, so b.x - a.x cannot be zero in the division
        // below. For example, from (-1, 2.2) to (1, 2.4) in x and z, the crossing is halfway, at z
        // = 2.3.
        if ((a.x < 0.f) != (b.x < 0.f)) {
            const float z = a.z + (b.z - a.z) * (0.f - a.x) / (b.x - a.x);
            EXPECT_GE(z, 2.f + 0.3f - 0.05f);
            EXPECT_LE(z, 3.5f - 0.3f + 0.05f);
        }
    }
    EXPECT_GT(PathLength(path.cornerCount), 10.5f);
}

TEST_F(NavMeshTest, PointsComeBackAtTheFloorNotTheVoxelAbove) {
    const engine::NavPath path = mesh.FindPath(glm::vec3{-5.f, 0.f, 0.f}, {5.f, 0.f, 0.f}, corners);
    ASSERT_TRUE(path.Found());
    for (int i = 0; i < path.cornerCount; ++i) {
        EXPECT_NEAR(corners[i].y, 0.f, 1e-4f) << "corner " << i;
    }
    NavLocation nearest;
    // The point is 1 m above the floor, so the search box must be tall enough to reach down to it.
    ASSERT_EQ(mesh.FindNearest({3.f, 1.f, -2.f}, {1.f, 2.f, 1.f}, nearest), NavQueryStatus::Complete);
    EXPECT_NEAR(nearest.position.y, 0.f, 1e-4f);
}

TEST(NavMeshFloorHeight, AFloorOffTheVoxelGridKeepsItsHeight) {
    NavMeshBuildInput input;
    // The top is at 0.437 + 0.1 = 0.537, and the mesh must report that height instead of one
    // rounded to its cells.
    input.AddBox({0.f, 0.437f, 0.f}, {4.f, 0.1f, 4.f}, Identity, NavigationArea::Walkable);
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(input, {}).built);
    NavLocation nearest;
    ASSERT_EQ(mesh.FindNearest({1.f, 0.f, 1.f}, {1.f, 1.f, 1.f}, nearest), NavQueryStatus::Complete);
    EXPECT_NEAR(nearest.position.y, 0.537f, 1e-4f);
    EXPECT_TRUE(mesh.IsOnMesh({1.f, 0.537f, 1.f}, 0.01f));
}

TEST_F(NavMeshTest, GoalOffTheMeshGoesToTheNearestMeshPoint) {
    const engine::NavPath path = mesh.FindPath(glm::vec3{5.f, 0.f, 0.f}, {5.f, 0.f, 7.f}, corners);
    // A goal 2 m past the floor's edge is moved onto the mesh first, and the path to that point is
    // whole, hence Complete and not Partial.
    ASSERT_EQ(path.status, NavQueryStatus::Complete);
    const glm::vec3 end = corners[path.cornerCount - 1];
    EXPECT_NEAR(end.x, 5.f, 0.05f);
    EXPECT_NEAR(end.z, 5.f - 0.3f, 0.15f);  // the floor's edge, less the agent radius
}

TEST_F(NavMeshTest, GoalOutOfReachGoesToTheNearestReachablePoint) {
    const engine::NavPath path = mesh.FindPath(glm::vec3{5.f, 0.f, 0.f}, {17.f, 0.f, 0.f}, corners);
    // Here the goal does lie on the mesh, on the island, but nothing connects it to the floor.
    // That is what separates Partial from the case above.
    ASSERT_EQ(path.status, NavQueryStatus::Partial);
    const glm::vec3 end = corners[path.cornerCount - 1];
    EXPECT_NEAR(end.x, 10.f - 0.3f, 0.15f);
    EXPECT_NEAR(end.z, 0.f, 0.5f);
}

TEST_F(NavMeshTest, QueriesReportWhatIsWrong) {
    // A point 35 m from the floor is too far to be moved onto it, unlike the goal 2 m off in the
    // earlier test.
    EXPECT_EQ(mesh.FindPath(glm::vec3{5.f, 0.f, 40.f}, {5.f, 0.f, 0.f}, corners).status,
              NavQueryStatus::StartOffMesh);
    EXPECT_EQ(mesh.FindPath(glm::vec3{5.f, 0.f, 0.f}, {5.f, 0.f, 40.f}, corners).status,
              NavQueryStatus::GoalOffMesh);
    EXPECT_EQ(mesh.FindPath(glm::vec3{5.f, 0.f, 0.f}, {NAN, 0.f, 0.f}, corners).status,
              NavQueryStatus::InvalidInput);
    // An empty span has no room for even the first corner, so it counts as bad input and not as a
    // truncated path.
    EXPECT_EQ(mesh.FindPath(glm::vec3{5.f, 0.f, 0.f}, {4.f, 0.f, 0.f}, std::span<glm::vec3>{}).status,
              NavQueryStatus::InvalidInput);
    NavMesh empty;
    EXPECT_EQ(empty.FindPath(glm::vec3{5.f, 0.f, 0.f}, {4.f, 0.f, 0.f}, corners).status,
              NavQueryStatus::NoMesh);
    EXPECT_FALSE(empty.IsOnMesh({0.f, 0.f, 0.f}, 1.f));
}

TEST_F(NavMeshTest, ASmallSpanTruncatesThePath) {
    std::array<glm::vec3, 2> two{};
    const engine::NavPath path = mesh.FindPath(glm::vec3{-5.f, 0.f, 0.f}, {5.f, 0.f, 0.f}, two);
    // Running out of room is not a failure: the path still counts as found, and cornerCount tells
    // how many corners were written, not how many the whole path has.
    EXPECT_TRUE(path.Found());
    EXPECT_TRUE(path.truncated);
    EXPECT_EQ(path.cornerCount, 2);
}

TEST_F(NavMeshTest, OnMeshTestsTheDistanceInThreeDimensions) {
    EXPECT_TRUE(mesh.IsOnMesh({-5.f, 0.f, 0.f}, 0.05f));
    EXPECT_FALSE(mesh.IsOnMesh({-5.f, 0.5f, 0.f}, 0.1f));
    EXPECT_TRUE(mesh.IsOnMesh({-5.f, 0.5f, 0.f}, 0.6f));
    // Beside the wall the mesh keeps a radius away.
    EXPECT_FALSE(mesh.IsOnMesh({-0.15f, 0.f, -2.f}, 0.1f));
    // The point is 0.05 m from the wall's face, and the mesh starts about 0.3 m from that face.
    // The gap of roughly 0.25 m lies between the two tolerances.
    EXPECT_TRUE(mesh.IsOnMesh({-0.15f, 0.f, -2.f}, 0.5f));
}

TEST_F(NavMeshTest, MovingAlongTheSurfaceNeverEntersTheWall) {
    NavLocation at;
    ASSERT_EQ(mesh.FindNearest({-1.f, 0.f, -2.f}, {1.f, 1.f, 1.f}, at), NavQueryStatus::Complete);
    // Twenty pushes of 0.2 m add up to 4 m, enough to come out at x = 3 on the far side if the
    // wall did not hold. Each step starts from the location the last one returned.
    for (int step = 0; step < 20; ++step) {
        at = mesh.MoveAlongSurface(at, at.position + glm::vec3{0.2f, 0.f, 0.f});
    }
    EXPECT_LE(at.position.x, -0.1f - 0.3f + 0.05f);
    // The push is square to the wall, so it must not turn into sliding along it.
    EXPECT_NEAR(at.position.z, -2.f, 1e-3f);
    EXPECT_NEAR(at.position.y, 0.f, 1e-4f);
}

TEST_F(NavMeshTest, ARaycastStopsAtTheWallAndPassesTheDoorway) {
    NavLocation from;
    ASSERT_EQ(mesh.FindNearest({-5.f, 0.f, -2.f}, {1.f, 1.f, 1.f}, from), NavQueryStatus::Complete);
    glm::vec3 hit{0.f};
    // True means the ray was stopped. The hit is where the mesh ends, at about x = -0.4, not at
    // the wall's own face.
    ASSERT_TRUE(mesh.Raycast(from, {5.f, 0.f, -2.f}, hit));
    EXPECT_NEAR(hit.x, -0.1f - 0.3f, 0.1f);
    EXPECT_NEAR(hit.z, -2.f, 1e-3f);
    EXPECT_NEAR(hit.y, 0.f, 1e-4f);
    // z = 2.75 is the middle of the doorway, so the same crossing is open and the ray reaches its
    // end.
    ASSERT_EQ(mesh.FindNearest({-5.f, 0.f, 2.75f}, {1.f, 1.f, 1.f}, from), NavQueryStatus::Complete);
    EXPECT_FALSE(mesh.Raycast(from, {5.f, 0.f, 2.75f}, hit));
}

TEST(NavMeshBoxes, NothingIsWalkableInsideABox) {
    NavMeshBuildInput input;
    input.AddBox({0.f, -0.1f, 0.f}, {8.f, 0.1f, 8.f}, Identity, NavigationArea::Walkable);
    // A tall obstacle and a tall walkable block, both standing on the floor.
    input.AddBox({-4.f, 1.f, 0.f}, {1.f, 1.f, 1.f}, Identity, NavigationArea::Obstacle);
    input.AddBox({4.f, 1.f, 0.f}, {1.5f, 1.f, 1.5f}, Identity, NavigationArea::Walkable);
    // A low obstacle, lower than a step: agents go around it all the same.
    input.AddBox({0.f, 0.1f, 4.f}, {1.f, 0.1f, 1.f}, Identity, NavigationArea::Obstacle);
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(input, {}).built);
    // The boxes reach at least 1 m sideways from each point tested, so tolerances of up to 0.5
    // cannot pick up the open floor beside them.
    EXPECT_FALSE(mesh.IsOnMesh({-4.f, 0.f, 0.f}, 0.5f));
    EXPECT_FALSE(mesh.IsOnMesh({-4.f, 2.f, 0.f}, 0.5f));
    // Walkable applies to a block's top only: the floor it stands on is taken away, while its top
    // at y = 2 is part of the mesh.
    EXPECT_FALSE(mesh.IsOnMesh({4.f, 0.f, 0.f}, 0.5f));
    EXPECT_TRUE(mesh.IsOnMesh({4.f, 2.f, 0.f}, 0.05f));
    EXPECT_FALSE(mesh.IsOnMesh({0.f, 0.2f, 4.f}, 0.3f));
    EXPECT_FALSE(mesh.IsOnMesh({0.f, 0.f, 4.f}, 0.3f));
}

TEST(NavMeshBoxes, ARotatedWallBlocksAlongItsLength) {
    NavMeshBuildInput input;
    input.AddBox({0.f, -0.1f, 0.f}, {8.f, 0.1f, 8.f}, Identity, NavigationArea::Walkable);
    // A turn of 45 degrees about y takes the wall's long axis from z to the line x = z. The two
    // points below lie equally far from the centre, one on that line and one square to it, so a
    // rotation ignored or applied the wrong way round would show.
    const glm::quat turned = glm::angleAxis(glm::radians(45.f), glm::vec3{0.f, 1.f, 0.f});
    input.AddBox({0.f, 1.f, 0.f}, {0.1f, 1.f, 4.f}, turned, NavigationArea::Obstacle);
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(input, {}).built);
    EXPECT_FALSE(mesh.IsOnMesh({1.f, 0.f, 1.f}, 0.2f));  // on the wall's diagonal
    EXPECT_TRUE(mesh.IsOnMesh({1.f, 0.f, -1.f}, 0.05f));
}

TEST(NavMeshClimb, StepsUpToTheClimbAreWalkedAndHigherOnesAreNot) {
    struct Case {
        float stepHeight;
        NavQueryStatus expected;
    };
    // The default climb is 0.3 m.
    const Case cases[] = {
        {0.2f, NavQueryStatus::Complete}, {0.3f, NavQueryStatus::Complete}, {0.6f, NavQueryStatus::Partial}};
    for (const Case& c : cases) {
        NavMeshBuildInput input;
        input.AddBox({0.f, -0.1f, 0.f}, {5.f, 0.1f, 3.f}, Identity, NavigationArea::Walkable);
        // Centre and half height are both half the step, so the block stands on y = 0 with its top
        // at stepHeight. It covers x from 1 to 5.
        input.AddBox({3.f, c.stepHeight / 2.f, 0.f}, {2.f, c.stepHeight / 2.f, 3.f}, Identity,
                     NavigationArea::Walkable);
        NavMesh mesh;
        ASSERT_TRUE(mesh.Build(input, {}).built);
        std::array<glm::vec3, 16> corners{};
        const engine::NavPath path =
            mesh.FindPath(glm::vec3{-4.f, 0.f, 0.f}, {3.f, c.stepHeight, 0.f}, corners);
        EXPECT_EQ(path.status, c.expected) << c.stepHeight;
        if (c.expected == NavQueryStatus::Complete) {
            EXPECT_NEAR(corners[path.cornerCount - 1].y, c.stepHeight, 1e-4f) << c.stepHeight;
        }
    }
}

TEST(NavMeshClimb, RampsUpToTheSlopeAreWalkedAtTheirHeight) {
    struct Case {
        float degrees;
        bool walkable;
    };
    const Case cases[] = {{20.f, true}, {40.f, true}, {60.f, false}};
    for (const Case& c : cases) {
        NavMeshBuildInput input;
        // A thin ramp tilted about z, rising towards +x, its top surface through the origin.
        const glm::quat tilt = glm::angleAxis(glm::radians(c.degrees), glm::vec3{0.f, 0.f, 1.f});
        // The centre is shifted by half the thickness along the tilted normal, so the top surface
        // passes through the origin and its height is simply x * tan(angle).
        input.AddBox(tilt * glm::vec3{0.f, -0.05f, 0.f}, {4.f, 0.05f, 2.f}, tilt, NavigationArea::Walkable);
        NavMesh mesh;
        const engine::NavMeshBuildResult result = mesh.Build(input, {});
        // The ramp is the only geometry, so when it is too steep nothing walkable is left and the
        // build itself fails.
        EXPECT_EQ(result.built, c.walkable) << c.degrees;
        if (!c.walkable) {
            continue;
        }
        const float slope = std::tan(glm::radians(c.degrees));
        for (const float x : {-1.f, 0.f, 1.5f}) {
            NavLocation at;
            ASSERT_EQ(mesh.FindNearest({x, x * slope, 0.f}, {0.5f, 1.f, 0.5f}, at), NavQueryStatus::Complete);
            // The height is compared at the x that came back, not the x asked for, so a small
            // sideways shift does not matter. At 20 degrees, x = 1.5 gives about 0.546.
            EXPECT_NEAR(at.position.y, at.position.x * slope, 1e-3f) << c.degrees << " at " << x;
        }
    }
}

TEST(NavMeshBuild, FailuresSayWhy) {
    struct Case {
        const char* name;
        engine::NavMeshSettings settings;
        bool walkable;
        const char* message;
    };
    // Each settings object changes a single value from the defaults, so each failure has one
    // possible cause.
    engine::NavMeshSettings noRadius;
    noRadius.agentRadius = 0.f;
    engine::NavMeshSettings steep;
    steep.agentSlope = 90.f;
    engine::NavMeshSettings fine;
    fine.cellSize = 0.002f;  // 5,000 cells across the floor
    engine::NavMeshSettings wide;
    // The mesh keeps a radius from every edge; 20 m on a 10 m floor leaves nothing.
    wide.agentRadius = 20.f;
    const Case cases[] = {
        {"radius", noRadius, true, "agentRadius"},
        {"slope", steep, true, "agentSlope"},
        {"grid", fine, true, "raise the cell size"},
        {"nothing walkable", {}, false, "nothing is marked walkable"},
        {"radius wider than the floor", wide, true, "no walkable floor"},
    };
    for (const Case& c : cases) {
        NavMeshBuildInput input;
        input.AddBox({0.f, -0.1f, 0.f}, {5.f, 0.1f, 5.f}, Identity,
                     c.walkable ? NavigationArea::Walkable : NavigationArea::Obstacle);
        NavMesh mesh;
        const engine::NavMeshBuildResult result = mesh.Build(input, c.settings);
        EXPECT_FALSE(result.built) << c.name;
        EXPECT_FALSE(mesh.HasMesh()) << c.name;
        // Only a telling part of the message is matched, so the wording around it may change. The
        // full text is printed on failure.
        EXPECT_NE(result.message.find(c.message), std::string::npos) << c.name << ": " << result.message;
    }
}

TEST(NavMeshBuild, TheSameInputGivesTheSameMeshAndPaths) {
    std::array<std::array<glm::vec3, 32>, 2> results{};
    std::array<int, 2> counts{};
    for (int run = 0; run < 2; ++run) {
        NavMesh mesh;
        ASSERT_TRUE(mesh.Build(House(), {}).built);
        counts[run] = mesh.FindPath(glm::vec3{-5.f, 0.f, -3.f}, {6.f, 0.f, 1.f}, results[run]).cornerCount;
    }
    // The counts must match before the bytes are compared, because the first one sets how many are
    // read.
    ASSERT_EQ(counts[0], counts[1]);
    // Comparing bytes is stricter than ==, which takes 0 and -0 as equal.
    EXPECT_EQ(std::memcmp(results[0].data(), results[1].data(), sizeof(glm::vec3) * counts[0]), 0);
}

}  // namespace

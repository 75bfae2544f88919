/*
 * Runs NavMeshAgent components in a stepped world, so that building the mesh, finding paths and
 * moving transforms are checked together. The fixture's helpers put the scene together and step
 * it; the tests then read the agent, its transform, the navigation system and the log. The mesh
 * and an agent's place on it come with the first frame, which is why a frame is stepped before
 * anything that depends on them. ChaseTrack makes a world of its own instead, so that two whole
 * runs can be compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/physics/SphereCollider.h"
#include "tests/engine/navigation/NavigationFixture.h"

namespace navigation_test {
namespace {

using engine::NavigationArea;

// Measured from the object's transform, not from the agent's feet, so a base offset counts towards
// the distance.
float Distance(const engine::NavMeshAgent& agent, glm::vec3 point) {
    return glm::distance(agent.GetTransform().Position(), point);
}

TEST_F(NavigationFixture, AnAgentWalksThroughTheDoorwayToACheckPointOnTheFloor) {
    House();
    engine::NavMeshAgent& agent = Agent("Mom", {-5.f, 0.f, 0.f});
    Frames(1);
    ASSERT_TRUE(navigation.HasMesh());
    ASSERT_TRUE(agent.IsOnNavMesh());
    const glm::vec3 checkPoint{5.f, 0.f, 0.f};
    ASSERT_TRUE(agent.SetDestination(checkPoint));
    // The straight line is 10 m, but the way through the doorway is about 11, so this shows that
    // the path really bends.
    EXPECT_GT(agent.RemainingDistance(), 10.5f);
    float longest = 0.f;
    const bool arrived = RunUntil(20.f, [&] {
        const glm::vec3 at = agent.GetTransform().Position();
        EXPECT_TRUE(navigation.IsOnMesh(at, 1e-3f)) << at.x << " " << at.z;
        // The wall's half thickness of 0.1 is widened by 0.25: while |x| is below 0.35 the agent
        // must keep z between 2.25 and 3.25. Sitting in the predicate, the check covers the way
        // there and not just the end.
        EXPECT_FALSE(std::abs(at.x) < 0.1f + 0.25f && (at.z < 2.f + 0.25f || at.z > 3.5f - 0.25f))
            << "in the wall at " << at.x << " " << at.z;
        longest = std::max(longest, glm::length(agent.Velocity()));
        // Being near is not enough, since an agent could still be passing through; it must also
        // have come to a full stop.
        return Distance(agent, checkPoint) <= 0.5f && agent.Velocity() == glm::vec3(0.f);
    });
    ASSERT_TRUE(arrived);
    EXPECT_LT(Distance(agent, checkPoint), 0.01f);  // the feet on the floor, not a voxel above
    // The peak has to reach the set speed and not exceed it, so an agent that crawls all the way
    // fails too.
    EXPECT_NEAR(longest, agent.Speed(), 0.01f);
    EXPECT_NEAR(agent.RemainingDistance(), 0.f, 0.01f);
}

TEST_F(NavigationFixture, SlowTurnersDriftWideOfCornersButStillArrive) {
    House();
    struct Case {
        float speed;
        float acceleration;
    };
    // Speed squared over acceleration gives the tightest circle an agent can turn in: about 1.5,
    // 17, 51 and 0.07 m. The middle two cannot follow a corner inside this house, so they must be
    // held on the mesh and still find their way.
    const Case cases[] = {{3.5f, 8.f}, {5.f, 1.5f}, {6.f, 0.7f}, {2.f, 60.f}};
    std::vector<engine::NavMeshAgent*> agents;
    for (const Case& c : cases) {
        // All four share one start and one goal, and each must end within a centimetre of it, so
        // the test also relies on agents not pushing each other aside.
        engine::NavMeshAgent& agent = Agent("Agent", {-5.f, 0.f, -3.f});
        agent.SetSpeed(c.speed);
        agent.SetAcceleration(c.acceleration);
        // The address is kept while more agents are created, so a component must stay where it is
        // in memory.
        agents.push_back(&agent);
    }
    Frames(1);
    for (engine::NavMeshAgent* agent : agents) {
        ASSERT_TRUE(agent->SetDestination({5.f, 0.f, -3.f}));
    }
    const bool arrived = RunUntil(60.f, [&] {
        for (engine::NavMeshAgent* agent : agents) {
            EXPECT_TRUE(navigation.IsOnMesh(agent->GetTransform().Position(), 1e-3f));
        }
        return std::all_of(agents.begin(), agents.end(), [](const engine::NavMeshAgent* agent) {
            return Distance(*agent, {5.f, 0.f, -3.f}) < 0.01f && agent->Velocity() == glm::vec3(0.f);
        });
    });
    // Each agent is checked before the overall result, so a failure names the case that did not
    // arrive.
    for (std::size_t i = 0; i < agents.size(); ++i) {
        EXPECT_LT(Distance(*agents[i], {5.f, 0.f, -3.f}), 0.01f) << "case " << i;
    }
    EXPECT_TRUE(arrived);
}

TEST_F(NavigationFixture, BaseOffsetRaisesTheObjectAboveItsFeet) {
    House();
    engine::NavMeshAgent& agent = Agent("Dad", {-5.f, 0.f, 0.f});
    agent.SetBaseOffset(0.3f);
    Frames(1);
    EXPECT_NEAR(agent.GetTransform().Position().y, 0.3f, 1e-4f);
    EXPECT_NEAR(agent.FeetPosition().y, 0.f, 1e-4f);
    agent.SetBaseOffset(-0.2f);  // at once, standing still
    EXPECT_NEAR(agent.GetTransform().Position().y, -0.2f, 1e-4f);
    ASSERT_TRUE(agent.SetDestination({-5.f, 0.f, 3.f}));
    // The velocity is also zero before the agent sets off; the test on z keeps the run from ending
    // there.
    RunUntil(5.f,
             [&] { return agent.Velocity() == glm::vec3(0.f) && agent.GetTransform().Position().z > 2.9f; });
    EXPECT_LT(Distance(agent, {-5.f, -0.2f, 3.f}), 0.01f);
}

TEST_F(NavigationFixture, AnObjectMovedWhileItsAgentIsOffTakesUpItsNewPlace) {
    House();
    engine::NavMeshAgent& agent = Agent("Mom", {-5.f, 0.f, 0.f});
    Frames(1);
    ASSERT_TRUE(agent.SetDestination({5.f, 0.f, 0.f}));
    Frames(30);
    ASSERT_GT(glm::length(agent.Velocity()), 0.f);

    // Switched off in mid-walk, so there is a path and a velocity that must be gone when it comes
    // back.
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.IsOnNavMesh());
    // Minus 90 degrees about y turns a forward of +z into -x, the direction expected at the end.
    const glm::quat facing = glm::angleAxis(glm::radians(-90.f), glm::vec3{0.f, 1.f, 0.f});
    agent.GetTransform().SetPositionAndRotation({-3.f, 0.f, -4.f}, facing);
    Frames(3);  // nothing moves it while it is off
    EXPECT_EQ(agent.GetTransform().Position(), glm::vec3(-3.f, 0.f, -4.f));
    agent.SetEnabled(true);

    // No frame runs between enabling and these checks: the agent must find its place on the mesh
    // within SetEnabled.
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.f));
    // An agent that kept its old position or heading would pull the object back during these
    // frames.
    Frames(10);
    EXPECT_LT(Distance(agent, {-3.f, 0.f, -4.f}), 1e-4f);
    EXPECT_LT(glm::length(agent.GetTransform().Forward() - glm::vec3{-1.f, 0.f, 0.f}), 1e-4f);
}

TEST_F(NavigationFixture, AnObjectMovedByCodeWhileItsAgentIsOnGoesOnFromThere) {
    House();
    engine::NavMeshAgent& agent = Agent("Mom", {-5.f, 0.f, 0.f});
    Frames(1);
    ASSERT_TRUE(agent.SetDestination({-5.f, 0.f, 4.f}));
    Frames(10);
    // The destination is not set again, so the agent has to notice the changed transform and still
    // reach the old goal from there.
    agent.GetTransform().SetPosition({-8.f, 0.f, 2.f});
    ASSERT_TRUE(RunUntil(5.f, [&] { return Distance(agent, {-5.f, 0.f, 4.f}) < 0.01f; }));
}

TEST_F(NavigationFixture, AGoalOutOfReachEndsAtTheNearestReachablePoint) {
    House();
    engine::NavMeshAgent& agent = Agent("Mom", {5.f, 0.f, 0.f});
    Frames(1);
    ASSERT_TRUE(agent.SetDestination({17.f, 0.f, 0.f}));
    ASSERT_TRUE(RunUntil(10.f, [&] {
        // Remaining distance counts to the end of the path found, not to the goal, which is still
        // about 7 m off. HasPath keeps an agent that has not yet planned from passing as arrived.
        return agent.HasPath() && agent.Velocity() == glm::vec3(0.f) && agent.RemainingDistance() < 0.01f;
    }));
    EXPECT_NEAR(agent.GetTransform().Position().x, 10.f - 0.3f, 0.15f);
    // The destination stays as it was asked for, even though the agent ends elsewhere.
    EXPECT_EQ(agent.Destination(), glm::vec3(17.f, 0.f, 0.f));
}

TEST_F(NavigationFixture, TheStoppingDistanceHoldsTheAgentShortOfItsDestination) {
    House();
    engine::NavMeshAgent& agent = Agent("Dad", {-8.f, 0.f, -3.f});
    agent.SetStoppingDistance(1.5f);
    Frames(1);
    ASSERT_TRUE(agent.SetDestination({-2.f, 0.f, -3.f}));
    // Two frames get the agent moving; otherwise the zero velocity at the start would count as
    // having stopped.
    Frames(2);
    ASSERT_TRUE(RunUntil(10.f, [&] { return agent.Velocity() == glm::vec3(0.f); }));
    EXPECT_NEAR(Distance(agent, {-2.f, 0.f, -3.f}), 1.5f, 0.01f);
    EXPECT_LE(Distance(agent, {-2.f, 0.f, -3.f}), 1.5f);  // a catch test at this distance holds
    EXPECT_NEAR(agent.RemainingDistance(), 1.5f, 0.01f);
}

TEST_F(NavigationFixture, ADestinationGivenBeforeTheFirstFrameWaitsForTheMesh) {
    House();
    engine::NavMeshAgent& agent = Agent("Mom", {-5.f, 0.f, 0.f});
    EXPECT_FALSE(agent.IsOnNavMesh());
    // Before the first frame the answer is true because the request is held until the mesh exists.
    // Once a build has come to nothing, as in the next test, it is false.
    EXPECT_TRUE(agent.SetDestination({-5.f, 0.f, 3.f}));
    ASSERT_TRUE(RunUntil(5.f, [&] { return Distance(agent, {-5.f, 0.f, 3.f}) < 0.01f; }));
}

TEST_F(NavigationFixture, ASceneWithoutMarkedGeometrySaysSoOnce) {
    Box("Floor", {0.f, -0.1f, 0.f}, {20.f, 0.2f, 10.f}, NavigationArea::None);
    engine::NavMeshAgent& mom = Agent("Mom", {0.f, 0.f, 0.f});
    engine::NavMeshAgent& dad = Agent("Dad", {1.f, 0.f, 0.f});
    Frames(2);
    EXPECT_FALSE(navigation.HasMesh());
    EXPECT_FALSE(mom.SetDestination({3.f, 0.f, 0.f}));
    EXPECT_FALSE(dad.SetDestination({3.f, 0.f, 0.f}));
    Frames(10);
    // Two agents, two refused destinations and a dozen frames must still give a single line, and
    // it must not count as an error.
    EXPECT_EQ(LinesWith("has no navigation mesh"), 1);
    EXPECT_EQ(mom.GetTransform().Position(), glm::vec3(0.f));
    EXPECT_EQ(world.Log().ErrorCount(), 0u);
}

TEST_F(NavigationFixture, MarkedCollidersThatCannotBeGeometryAreReported) {
    House();
    // This box hangs right over the point tested at the end, so that point would be at risk if the
    // trigger were taken as an obstacle.
    Box("Trigger", {-5.f, 1.f, -3.f}, {1.f, 1.f, 1.f}, NavigationArea::Obstacle).SetIsTrigger(true);
    engine::GameObject& ball = world.CreateGameObject("Ball");
    ball.AddComponent<engine::SphereCollider>().SetNavigation(NavigationArea::Obstacle);
    Frames(1);
    EXPECT_TRUE(navigation.HasMesh());
    EXPECT_EQ(LinesWith("'Trigger' is marked for the navigation mesh, but it is a trigger"), 1);
    EXPECT_EQ(LinesWith("'Ball' is marked for the navigation mesh, but only box colliders"), 1);
    EXPECT_TRUE(navigation.IsOnMesh({-5.f, 0.f, -3.f}, 0.01f));  // the trigger blocks nothing
}

TEST_F(NavigationFixture, AnAgentFarFromTheMeshStaysAndSaysSo) {
    House();
    engine::NavMeshAgent& agent = Agent("Mom", {0.f, 0.f, 30.f});
    Frames(1);
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({5.f, 0.f, 0.f}));
    Frames(5);
    EXPECT_EQ(agent.GetTransform().Position(), glm::vec3(0.f, 0.f, 30.f));
    EXPECT_EQ(LinesWith("'Mom' at (0.00, 0.00, 30.00) is not on the navigation mesh"), 1);
}

TEST_F(NavigationFixture, ZeroTimeScaleHoldsAgentsStill) {
    House();
    engine::NavMeshAgent& agent = Agent("Mom", {-5.f, 0.f, 0.f});
    Frames(1);
    ASSERT_TRUE(agent.SetDestination({-5.f, 0.f, 4.f}));
    world.Time().SetTimeScale(0.f);
    // These frames pass with no scaled time. The exact comparison below would also catch a NaN
    // from dividing by a zero step.
    Frames(30);
    EXPECT_EQ(agent.GetTransform().Position(), glm::vec3(-5.f, 0.f, 0.f));
}

std::vector<glm::vec3> ChaseTrack() {
    engine::TypeRegistry types;
    engine::RegisterPhysicsTypes(types);
    engine::RegisterNavigationTypes(types);
    engine::World world(types, 1);
    world.AddModule<engine::NavigationSystem>(world);
    world.AddModule<engine::PhysicsWorld>(world);
    // Size is the full extent of the box here, unlike the half extents that
    // NavMeshBuildInput::AddBox takes.
    const auto box = [&](glm::vec3 center, glm::vec3 size, NavigationArea area) {
        engine::GameObject& object = world.CreateGameObject("Box");
        object.GetTransform().SetPosition(center);
        auto& collider = object.AddComponent<engine::BoxCollider>();
        collider.SetSize(size);
        collider.SetNavigation(area);
    };
    box({0.f, -0.1f, 0.f}, {20.f, 0.2f, 10.f}, NavigationArea::Walkable);
    // The wall covers z from -5 to 3, leaving a gap only at the far end, so the agent starting at
    // z = -2 has to go round.
    box({0.f, 1.25f, -1.f}, {0.2f, 2.5f, 8.f}, NavigationArea::Obstacle);
    engine::GameObject& object = world.CreateGameObject("Mom");
    object.GetTransform().SetPosition({-6.f, 0.f, -2.f});
    auto& agent = object.AddComponent<engine::NavMeshAgent>();
    agent.SetAngularSpeed(200.f);
    std::vector<glm::vec3> track;
    for (int frame = 0; frame < 400; ++frame) {
        // A moving target, sent every frame as a chase does.
        agent.SetDestination({6.f, 0.f, -4.f + 0.02f * static_cast<float>(frame)});
        world.Step(frame % 2 == 0 ? 1.f / 60.f : 1.f / 50.f);
        // Position and forward alternate in the track, which makes the last position the second
        // entry from the end.
        track.push_back(object.GetTransform().Position());
        track.push_back(object.GetTransform().Forward());
    }
    return track;
}

TEST(NavigationDeterminism, TheSameFramesGiveTheSameMoves) {
    const std::vector<glm::vec3> first = ChaseTrack();
    EXPECT_EQ(first, ChaseTrack());
    EXPECT_GT(first[first.size() - 2].x, 0.f);  // got round the wall
}

}  // namespace
}  // namespace navigation_test

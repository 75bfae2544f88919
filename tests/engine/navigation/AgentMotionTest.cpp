/*
 * Drives an AgentMotion by hand, with no mesh or world around it, and checks the position,
 * velocity and heading that come out. Each test places the agent first, then gives it corners,
 * then advances it in small fixed steps, passing the same Parameters to each call. Advance is the
 * usual way forward; one test splits a step into Step and Commit to put the agent somewhere other
 * than proposed. Expected values are worked out from speed, acceleration and step length, so
 * changing Frame or a step count means working them out again.
 */
#include <gtest/gtest.h>

#include <array>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/navigation/AgentMotion.h"

namespace {

using engine::AgentMotion;

constexpr float Frame = 1.f / 60.f;

/// Runs until the agent arrives (or `limit` seconds pass); returns the seconds it took.
float RunToArrival(AgentMotion& motion, const AgentMotion::Parameters& parameters, float limit = 60.f) {
    float time = 0.f;
    // The time limit keeps a motion that never arrives from hanging the test. Both ways out return
    // a time, so a caller that cares must check Arrived() itself.
    while (!motion.Arrived() && time < limit) {
        motion.Advance(Frame, parameters);
        time += Frame;
    }
    return time;
}

TEST(AgentMotion, StopsExactlyAtTheStoppingDistanceAlongThePath) {
    struct Case {
        float stoppingDistance;
        glm::vec3 expectedEnd;
    };
    // An L of 6 + 4 metres: a stopping distance over 4 ends on the first leg.
    const std::array<glm::vec3, 3> corners{glm::vec3{0.f}, {6.f, 0.f, 0.f}, {6.f, 0.f, 4.f}};
    // The path is 10 m long. Stopping 0.5 short leaves 9.5, which is 6 on the first leg and 3.5 on
    // the second; stopping 5 short ends at x = 5, before the corner. With 20 the agent is already
    // close enough and must not move.
    const Case cases[] = {
        {0.f, {6.f, 0.f, 4.f}},
        {0.5f, {6.f, 0.f, 3.5f}},
        {5.f, {5.f, 0.f, 0.f}},
        {20.f, {0.f, 0.f, 0.f}},
    };
    for (const Case& c : cases) {
        AgentMotion motion;
        motion.Place({0.f, 0.f, 0.f});
        motion.SetPath(corners);
        AgentMotion::Parameters parameters;
        parameters.speed = 2.f;
        parameters.acceleration = 50.f;  // tight turns: the corner is not cut by much
        parameters.stoppingDistance = c.stoppingDistance;
        RunToArrival(motion, parameters);
        ASSERT_TRUE(motion.Arrived()) << c.stoppingDistance;
        EXPECT_LT(glm::distance(motion.Position(), c.expectedEnd), 0.02f) << c.stoppingDistance;
        EXPECT_EQ(motion.Velocity(), glm::vec3(0.f)) << c.stoppingDistance;
        // What remains at rest is the stopping distance itself, not zero. It is capped at the
        // path's 10 m for the case that never sets off.
        EXPECT_NEAR(motion.RemainingDistance(), std::min(c.stoppingDistance, 10.f), 0.02f);
    }
}

TEST(AgentMotion, AcceleratesCruisesAndBrakesOnAStraightPath) {
    AgentMotion motion;
    motion.Place({0.f, 0.f, 0.f});
    const std::array<glm::vec3, 2> corners{glm::vec3{0.f}, {10.f, 0.f, 0.f}};
    motion.SetPath(corners);
    AgentMotion::Parameters parameters;
    parameters.speed = 2.f;
    parameters.acceleration = 4.f;
    // Fifteen steps reach only 1 m/s, half the set speed, so the cap on speed cannot disturb the
    // straight ramp checked here.
    for (int step = 1; step <= 15; ++step) {
        motion.Advance(Frame, parameters);
        EXPECT_NEAR(glm::length(motion.Velocity()), 4.f * Frame * step, 1e-4f) << step;
    }
    // Semi-implicit steps: x = a dt^2 n (n + 1) / 2.
    EXPECT_NEAR(motion.Position().x, 4.f * Frame * Frame * 15.f * 16.f / 2.f, 1e-5f);
    // Full speed comes at step 30 of the 75 run so far. The agent is then about 2 m along, far
    // from the last 0.5 m (v^2 / 2a) where it must brake.
    for (int step = 0; step < 60; ++step) {
        motion.Advance(Frame, parameters);
    }
    EXPECT_NEAR(glm::length(motion.Velocity()), 2.f, 1e-5f);
    // The 75 steps already taken are added back, so the time covers the whole trip.
    const float time = RunToArrival(motion, parameters) + 75.f * Frame;
    EXPECT_EQ(motion.Position(), glm::vec3(10.f, 0.f, 0.f));
    // 0.5 s up to speed, 4.5 s at speed, 0.5 s of braking.
    EXPECT_NEAR(time, 5.5f, 0.03f);
}

TEST(AgentMotion, HeadingTurnsAtTheAngularSpeedTheShortWay) {
    struct Case {
        float startHeading;
        glm::vec3 towards;
        float afterHalfSecond;
        float afterTwoSeconds;
    };
    // Headings are degrees with +z at 0 and +x at 90. In the last case the target is at -174.29,
    // only 15.71 degrees from 170 across the wrap; at 90 degrees a second that is done within 0.2
    // s, so both samples agree.
    const Case cases[] = {
        {0.f, {10.f, 0.f, 0.f}, 45.f, 90.f},
        {0.f, {-10.f, 0.f, 0.f}, -45.f, -90.f},
        {170.f, {-1.f, 0.f, -10.f}, -174.29f, -174.29f},  // over 180 rather than back through 0
    };
    for (const Case& c : cases) {
        AgentMotion motion;
        motion.Place({0.f, 0.f, 0.f});
        motion.SetHeading(c.startHeading);
        const std::array<glm::vec3, 2> corners{glm::vec3{0.f}, c.towards};
        motion.SetPath(corners);
        AgentMotion::Parameters parameters;
        parameters.angularSpeed = 90.f;
        // At this speed the agent covers at most 1 m in the two seconds, so it never nears the end
        // of the path while it turns.
        parameters.speed = 0.5f;
        for (int step = 0; step < 30; ++step) {
            motion.Advance(Frame, parameters);
        }
        EXPECT_NEAR(motion.Heading(), c.afterHalfSecond, 0.05f) << c.startHeading;
        for (int step = 0; step < 90; ++step) {
            motion.Advance(Frame, parameters);
        }
        EXPECT_NEAR(motion.Heading(), c.afterTwoSeconds, 0.05f) << c.startHeading;
    }
}

TEST(AgentMotion, VelocityIsThreeDimensionalAndFollowsACorrectedPosition) {
    AgentMotion motion;
    motion.Place({0.f, 0.f, 0.f});
    const std::array<glm::vec3, 2> ramp{glm::vec3{0.f}, {10.f, 1.f, 0.f}};
    motion.SetPath(ramp);
    AgentMotion::Parameters parameters;
    for (int step = 0; step < 60; ++step) {
        motion.Advance(Frame, parameters);
    }
    EXPECT_GT(motion.Velocity().y, 0.f);
    // The speed limit applies to the whole vector, climb included, not just to its horizontal
    // part.
    EXPECT_NEAR(glm::length(motion.Velocity()), parameters.speed, 1e-4f);
    // A caller that lets the agent go only half the way: the velocity says what happened.
    const glm::vec3 before = motion.Position();
    const glm::vec3 proposed = motion.Step(Frame, parameters);
    const glm::vec3 allowed = before + (proposed - before) * 0.5f;
    // Commit takes the position really reached and the step's duration; the velocity must then be
    // that displacement over time, here half of what Step proposed.
    motion.Commit(allowed, Frame);
    EXPECT_NEAR(glm::distance(motion.Velocity(), (allowed - before) / Frame), 0.f, 1e-4f);
}

TEST(AgentMotion, ClearingThePathBrakesWithTheAcceleration) {
    AgentMotion motion;
    motion.Place({0.f, 0.f, 0.f});
    const std::array<glm::vec3, 2> corners{glm::vec3{0.f}, {100.f, 0.f, 0.f}};
    motion.SetPath(corners);
    AgentMotion::Parameters parameters;
    parameters.speed = 3.f;
    parameters.acceleration = 6.f;
    for (int step = 0; step < 60; ++step) {
        motion.Advance(Frame, parameters);
    }
    motion.ClearPath();
    // One step takes 6 / 60 = 0.1 m/s off, leaving 2.9.
    motion.Advance(Frame, parameters);
    EXPECT_NEAR(glm::length(motion.Velocity()), 3.f - 6.f * Frame, 1e-4f);
    // Stopping from 3 m/s takes 30 steps, so 41 in all leave a margin. The exact zero below
    // demands that braking ends at rest instead of swinging past it.
    for (int step = 0; step < 40; ++step) {
        motion.Advance(Frame, parameters);
    }
    EXPECT_EQ(motion.Velocity(), glm::vec3(0.f));
    const glm::vec3 rest = motion.Position();
    motion.Advance(Frame, parameters);
    EXPECT_EQ(motion.Position(), rest);
}

TEST(AgentMotion, TheSameStepsGiveTheSameMotion) {
    const std::array<glm::vec3, 4> corners{
        glm::vec3{0.f}, {3.f, 0.f, 0.f}, {3.f, 0.f, 3.f}, {-2.f, 0.f, 5.f}};
    std::array<std::vector<glm::vec3>, 2> runs;
    for (auto& run : runs) {
        AgentMotion motion;
        motion.Place({0.f, 0.f, 0.f});
        motion.SetPath(corners);
        AgentMotion::Parameters parameters;
        parameters.stoppingDistance = 0.3f;
        for (int step = 0; step < 300; ++step) {
            // Mixing whole and half steps makes the comparison cover uneven frame times as well.
            motion.Advance(step % 3 == 0 ? Frame : Frame * 0.5f, parameters);
            run.push_back(motion.Position());
        }
    }
    // The comparison is exact on purpose: a tolerance would hide state carried over or left unset
    // between runs.
    EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace

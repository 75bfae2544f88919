/*
 * Checks the scalar, angle and vector helpers of engine::math against literal inputs and expected
 * results. Several tests run a table of small case structs through one loop, with EXPECT_EQ where
 * floats must match exactly and a tolerance where rounding or trigonometry gets in the way. The
 * smoothing functions carry state from call to call: the test owns the velocity, passes it by
 * reference and hands the same variable to each step of a run. Such runs are simulated step by
 * step, with limits asserted along the way or the resting state checked at the end.
 */
#include "engine/math/MathUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

namespace engine::math {
namespace {

// ---- Rounding ------------------------------------------------------------------------------

struct RoundCase {
    float value;
    float expected;
};

TEST(MathUtilRounding, HalvesGoToTheEvenNeighbour) {
    // The rows next to 0.5 are its neighbouring floats. Flooring x + 0.5 fails on the lower one,
    // because 0.49999997 + 0.5 rounds to 1 in float. It also fails on 8388609, which is 2^23 + 1,
    // where floats are one apart and the added half is itself rounded to an even number.
    const std::vector<RoundCase> cases = {
        {0.5f, 0.f},
        {1.5f, 2.f},
        {2.5f, 2.f},
        {3.5f, 4.f},
        {-0.5f, 0.f},
        {-1.5f, -2.f},
        {-2.5f, -2.f},
        {0.49999997f, 0.f},
        {0.50000006f, 1.f},
        {2.4f, 2.f},
        {2.6f, 3.f},
        {-2.6f, -3.f},
        {0.f, 0.f},
        {8388609.f, 8388609.f},
        // The speed rounding of the controller: x * 1000 rounded, where x * 1000 is exactly half.
        {1234.5f, 1234.f},
        {1235.5f, 1236.f},
    };
    for (const RoundCase& c : cases) {
        // Negative and positive zero compare equal here, so the -0.5 row says nothing about the
        // sign of its result; the next test does that with signbit.
        EXPECT_EQ(Round(c.value), c.expected) << "Round(" << c.value << ")";
        EXPECT_EQ(RoundToInt(c.value), static_cast<int>(c.expected)) << "RoundToInt(" << c.value << ")";
    }
}

TEST(MathUtilRounding, NegativeHalfKeepsTheSignOfZero) {
    EXPECT_TRUE(std::signbit(Round(-0.5f)));
    EXPECT_FALSE(std::signbit(Round(0.5f)));
    EXPECT_EQ(RoundToInt(-0.5f), 0);
}

TEST(MathUtilRounding, IntConversionsSaturateInsteadOfOverflowing) {
    constexpr float Nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float Inf = std::numeric_limits<float>::infinity();
    // 3e9 is above INT_MAX (2147483647), and a plain cast of an out-of-range float to int is
    // undefined behaviour in C++. The conversions therefore have to test the range first.
    EXPECT_EQ(RoundToInt(3e9f), INT_MAX);
    EXPECT_EQ(RoundToInt(-3e9f), INT_MIN);
    EXPECT_EQ(FloorToInt(Inf), INT_MAX);
    EXPECT_EQ(CeilToInt(-Inf), INT_MIN);
    // NaN belongs to neither end of the range, so it gets its own result, 0. It compares false
    // with both limits and would slip through checks of the form x > max or x < min.
    EXPECT_EQ(RoundToInt(Nan), 0);
    EXPECT_EQ(FloorToInt(Nan), 0);
}

TEST(MathUtilRounding, FloorAndCeilTowardTheirSides) {
    // A negative fraction tells floor from truncation: a cast alone would turn -0.5 into 0.
    EXPECT_EQ(FloorToInt(-0.5f), -1);
    EXPECT_EQ(CeilToInt(-0.5f), 0);
    EXPECT_EQ(FloorToInt(2.f), 2);
    EXPECT_EQ(CeilToInt(2.f), 2);
    EXPECT_EQ(FloorToInt(2.0001f), 2);
    EXPECT_EQ(CeilToInt(2.0001f), 3);
}

// ---- Interpolation and stepping --------------------------------------------------------------

TEST(MathUtilInterpolation, LerpClampsAndInverseLerpNeverDividesByZero) {
    EXPECT_EQ(Lerp(2.f, 4.f, 1.5f), 4.f);
    EXPECT_EQ(Lerp(2.f, 4.f, -1.f), 2.f);
    EXPECT_EQ(Lerp(0.1f, 0.7f, 1.f), 0.7f);  // exact at t = 1 despite rounding of (b - a)
    EXPECT_EQ(LerpUnclamped(2.f, 4.f, 1.5f), 5.f);
    // 3 lies halfway between 2 and 4, hence 0.5. The next line shows the clamp at 1, and the one
    // after it has equal ends, where the division would be 0 / 0 and the agreed result is 0.
    EXPECT_EQ(InverseLerp(2.f, 4.f, 3.f), 0.5f);
    EXPECT_EQ(InverseLerp(2.f, 4.f, 9.f), 1.f);
    EXPECT_EQ(InverseLerp(3.f, 3.f, 3.f), 0.f);
    // The vector overload clamps t as well: t = 2 stops at the end point and does not go on to (4,
    // 8, 12).
    EXPECT_EQ(Lerp(glm::vec3(0.f), glm::vec3(2.f, 4.f, 6.f), 2.f), glm::vec3(2.f, 4.f, 6.f));
    EXPECT_EQ(Lerp(glm::vec2(0.f), glm::vec2(2.f, 4.f), 0.5f), glm::vec2(1.f, 2.f));
}

TEST(MathUtilInterpolation, ClampWithLoAboveHiIsDefined) {
    // The lower bound is tested first and its result is final: 0 is below lo and gives 3, although
    // 3 is above hi. Writing it as min(max(v, lo), hi) would give 1 here, and std::clamp has
    // undefined behaviour for such bounds.
    EXPECT_EQ(Clamp(0.f, 3.f, 1.f), 3.f);
    EXPECT_EQ(Clamp(5.f, 3.f, 1.f), 1.f);
    EXPECT_EQ(Clamp01(-0.f), -0.f);
    EXPECT_EQ(Clamp01(7.f), 1.f);
}

struct MoveCase {
    float current;
    float target;
    float maxDelta;
    float expected;
};

TEST(MathUtilMoveTowards, StepsByMaxDeltaAndSnapsExactlyOntoTarget) {
    // A step at least as long as the remaining distance returns the target itself: from 0.3 to 0.1
    // there is 0.2 to go, so a step of 0.25 ends on 0.1. A negative step moves away from the
    // target, as in the row that goes from 0 to -0.5.
    const std::vector<MoveCase> cases = {
        {0.f, 1.f, 0.3f, 0.3f},     {0.9f, 1.f, 0.3f, 1.f}, {1.f, 0.f, 0.25f, 0.75f},
        {0.3f, 0.1f, 0.25f, 0.1f},  {5.f, 5.f, 0.f, 5.f},   {0.f, 1.f, -0.5f, -0.5f},
        {-2.f, -2.5f, 10.f, -2.5f},
    };
    for (const MoveCase& c : cases) {
        EXPECT_EQ(MoveTowards(c.current, c.target, c.maxDelta), c.expected)
            << "MoveTowards(" << c.current << ", " << c.target << ", " << c.maxDelta << ")";
    }
}

TEST(MathUtilMoveTowards, RepeatedStepsLandExactlyAndStay) {
    // A door swinging 0 -> 90 at 100 degrees per second at 60 frames per second.
    float angle = 0.f;
    glm::vec3 position(0.f);
    const glm::vec3 goal(1.f, 2.f, -3.f);
    // Both moves finish after about 54 frames: 90 / (100 / 60) is 54, and the distance to goal,
    // sqrt(14) or about 3.74, divided by 0.07 is just under 54. The remaining frames check that a
    // value on its target does not jitter or drift.
    for (int frame = 0; frame < 200; ++frame) {
        angle = MoveTowards(angle, 90.f, 100.f / 60.f);
        position = MoveTowards(position, goal, 0.07f);
        ASSERT_LE(angle, 90.f);
    }
    EXPECT_EQ(angle, 90.f);
    EXPECT_EQ(position, goal);
    // The step is measured along the line and not per axis: (3, 4) has length 5, so 2.5 covers
    // half of it.
    EXPECT_EQ(MoveTowards(glm::vec2(0.f), glm::vec2(3.f, 4.f), 2.5f), glm::vec2(1.5f, 2.f));
}

// ---- Approximately ---------------------------------------------------------------------------

struct ApproxCase {
    float a;
    float b;
    bool expected;
};

TEST(MathUtilApproximately, RelativeForLargeValuesAbsoluteNearZero) {
    // One fixed tolerance cannot satisfy this table: 0.5 apart counts as equal at 1e6, while 0.001
    // apart is different at 1. A purely relative one fails too, since 0 and 1e-7 differ by the
    // whole size of the larger value.
    const std::vector<ApproxCase> cases = {
        {1.f, 1.f + 1e-7f, true}, {1.f, 1.001f, false}, {1e6f, 1e6f + 0.5f, true}, {1e6f, 1e6f + 2.f, false},
        {0.f, 1e-7f, true},       {0.f, 1e-5f, false},  {-3.f, 3.f, false},        {0.1f + 0.2f, 0.3f, true},
    };
    for (const ApproxCase& c : cases) {
        // Each pair is tried in both orders, so the tolerance must not be scaled by just one of
        // the arguments.
        EXPECT_EQ(Approximately(c.a, c.b), c.expected) << c.a << " ~ " << c.b;
        EXPECT_EQ(Approximately(c.b, c.a), c.expected) << c.b << " ~ " << c.a;
    }
}

TEST(MathUtilSign, ZeroCountsAsPositive) {
    EXPECT_EQ(Sign(0.f), 1.f);
    // Negative zero gives 1 too, so the sign has to come from a comparison with 0; reading the
    // sign bit would give -1 here.
    EXPECT_EQ(Sign(-0.f), 1.f);
    EXPECT_EQ(Sign(-1e-30f), -1.f);
}

// ---- Angles ----------------------------------------------------------------------------------

struct AngleCase {
    float current;
    float target;
    float expected;
};

TEST(MathUtilAngles, DeltaAngleTakesTheShortestWayRound) {
    // Results lie in (-180, 180]: an exact half turn is reported as +180 whichever way the target
    // was written. Whole turns drop out, so -725 to 725 is 1450 degrees, less four turns of 360,
    // which leaves 10.
    const std::vector<AngleCase> cases = {
        {0.f, 90.f, 90.f},   {90.f, 0.f, -90.f},   {350.f, 10.f, 20.f},   {10.f, 350.f, -20.f},
        {0.f, 180.f, 180.f}, {0.f, -180.f, 180.f}, {0.f, 181.f, -179.f},  {0.f, 540.f, 180.f},
        {720.f, 30.f, 30.f}, {-30.f, 30.f, 60.f},  {-725.f, 725.f, 10.f}, {45.f, 45.f, 0.f},
    };
    for (const AngleCase& c : cases) {
        EXPECT_NEAR(DeltaAngle(c.current, c.target), c.expected, 1e-4f)
            << "DeltaAngle(" << c.current << ", " << c.target << ")";
    }
}

TEST(MathUtilAngles, RepeatStaysInsideHalfOpenRange) {
    EXPECT_EQ(Repeat(370.f, 360.f), 10.f);
    EXPECT_EQ(Repeat(-10.f, 360.f), 350.f);
    EXPECT_EQ(Repeat(360.f, 360.f), 0.f);
    EXPECT_LT(Repeat(-1e-7f, 360.f), 360.f);  // naive t - floor(t / l) * l rounds to 360 here
    // A zero or negative length leaves no range to wrap into, so the result is 0 and not the NaN
    // that a division by zero could bring.
    EXPECT_EQ(Repeat(5.f, 0.f), 0.f);
    EXPECT_EQ(Repeat(5.f, -2.f), 0.f);
}

TEST(MathUtilAngles, MoveAndLerpAngleCrossZero) {
    // The shortest way from 350 to 10 is +20, so a step of 5 gives 355.
    EXPECT_EQ(MoveTowardsAngle(350.f, 10.f, 5.f), 355.f);
    // A step of 30 covers the 20 degrees that are left, so the target comes back as it was passed:
    // 10, not the equivalent 370.
    EXPECT_EQ(MoveTowardsAngle(350.f, 10.f, 30.f), 10.f);
    EXPECT_EQ(MoveTowardsAngle(10.f, 350.f, 5.f), 5.f);
    // The result is not wrapped: 350 + 20 * 0.5 is 360 and not 0. Callers that need a value in [0,
    // 360) have to wrap it themselves.
    EXPECT_NEAR(LerpAngle(350.f, 10.f, 0.5f), 360.f, 1e-4f);
    EXPECT_NEAR(LerpAngle(10.f, 350.f, 0.25f), 5.f, 1e-4f);
    // t is clamped to 1, so the full -20 is added to 10. The result is -10, which is 350 without
    // the wrap.
    EXPECT_NEAR(LerpAngle(10.f, 350.f, 4.f), -10.f, 1e-4f);
}

// ---- SmoothDamp ------------------------------------------------------------------------------

struct DampCase {
    float start;
    float target;
    float smoothTime;
    float deltaTime;
    float maxSpeed;
    float initialVelocity = 0.f;  // towards the target, this makes the plain spring pass it
};

// Past the target means on the other side of it from where the run started.
bool IsPast(float value, float start, float target) {
    // The product is positive when value lies beyond target in the direction of travel: from 0 to
    // 10, a value of 11 gives 10 * 1. Standing exactly on the target gives 0, so landing does not
    // count as passing.
    return (target - start) * (value - target) > 0.f;
}

TEST(MathUtilSmoothDamp, NeverOvershootsAndSettlesOnTheTarget) {
    const std::vector<DampCase> cases = {
        {0.f, 10.f, 0.3f, 1.f / 60.f, NoSpeedLimit},
        {10.f, 0.f, 0.3f, 1.f / 60.f, NoSpeedLimit},
        {-5.f, 7.f, 1.f, 1.f / 30.f, NoSpeedLimit},
        {1.f, 0.f, 0.05f, 0.5f, NoSpeedLimit},
        {0.f, 1000.f, 0.2f, 0.25f, NoSpeedLimit},
        {3.f, -3.f, 0.f, 1.f / 60.f, NoSpeedLimit},
        {0.f, 100.f, 0.3f, 1.f / 60.f, 20.f},
        {2.f, 2.5f, 10.f, 1.f / 144.f, NoSpeedLimit},
        {-1e-3f, 1e-3f, 0.1f, 1.f / 60.f, NoSpeedLimit},
        {1.f, 0.f, 0.3f, 1.f / 60.f, NoSpeedLimit, -200.f},
        {-4.f, 4.f, 0.5f, 1.f / 30.f, NoSpeedLimit, 60.f},
        {0.f, 10.f, 0.3f, 1.f / 60.f, 5.f, 100.f},
    };
    for (const DampCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "from " << c.start << " to " << c.target << ", smooth " << c.smoothTime << ", dt "
                     << c.deltaTime << ", max " << c.maxSpeed << ", velocity " << c.initialVelocity);
        float value = c.start;
        float velocity = c.initialVelocity;
        // The run lasts 20 smooth times, plus the time the distance takes at full speed when a
        // limit is set. From 0 to 100 with smooth time 0.3 and limit 20 that is 6 + 5 = 11
        // seconds, about 660 steps. The floor of 0.01 gives the row with zero smooth time a run as
        // well.
        const float seconds = 20.f * std::max(c.smoothTime, 0.01f) +
                              (c.maxSpeed < NoSpeedLimit ? std::fabs(c.target - c.start) / c.maxSpeed : 0.f);
        // The cast drops the fraction, and the extra 2 makes up for it when deltaTime is large:
        // one second at 0.5 per step gives 2 + 2 = 4 steps.
        const int steps = static_cast<int>(seconds / c.deltaTime) + 2;
        for (int step = 0; step < steps; ++step) {
            value = SmoothDamp(value, c.target, velocity, c.smoothTime, c.maxSpeed, c.deltaTime);
            ASSERT_FALSE(IsPast(value, c.start, c.target)) << "step " << step << " gave " << value;
            ASSERT_TRUE(std::isfinite(velocity)) << "step " << step;
        }
        // The tolerance grows with the distance but does not drop below 1e-3: the run to 1000 may
        // end within 1 of its target.
        EXPECT_NEAR(value, c.target, 1e-3f * std::max(1.f, std::fabs(c.target - c.start)));
    }
}

TEST(MathUtilSmoothDamp, LandsExactlyOnTargetWithZeroVelocity) {
    // Without a landing rule float rounding parks the value a few ulps short with a velocity that
    // never dies; an approach to 0 creeps through the subnormals.
    const std::vector<DampCase> cases = {
        {0.f, 10.f, 0.2f, 1.f / 60.f, NoSpeedLimit}, {10.f, 0.f, 0.3f, 1.f / 60.f, NoSpeedLimit},
        {-5.f, 7.f, 1.f, 1.f / 30.f, NoSpeedLimit},  {3.f, -3.f, 0.5f, 1.f / 144.f, NoSpeedLimit},
        {0.f, 1000.f, 0.2f, 0.25f, NoSpeedLimit},    {-1e-3f, 1e-3f, 0.1f, 1.f / 60.f, NoSpeedLimit},
    };
    for (const DampCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.start << " to " << c.target << ", smooth "
                                          << c.smoothTime << ", dt " << c.deltaTime);
        float value = c.start;
        float velocity = 0.f;
        // The loop stops once value and velocity have both landed. The cap of 5000 turns a run
        // that never lands into a failed check below and not an endless loop.
        for (int step = 0; step < 5000 && !(value == c.target && velocity == 0.f); ++step) {
            value = SmoothDamp(value, c.target, velocity, c.smoothTime, c.maxSpeed, c.deltaTime);
        }
        EXPECT_EQ(value, c.target);
        EXPECT_EQ(velocity, 0.f);
        // Once there it stays there.
        EXPECT_EQ(SmoothDamp(value, c.target, velocity, c.smoothTime, c.maxSpeed, c.deltaTime), c.target);
        EXPECT_EQ(velocity, 0.f);
    }
}

TEST(MathUtilSmoothDamp, KeepsItsRateInTheCallersVariable) {
    float kept = 0.f;
    float keptVelocity = 0.f;
    float forgetful = 0.f;
    for (int step = 0; step < 10; ++step) {
        kept = SmoothDamp(kept, 10.f, keptVelocity, 0.5f, NoSpeedLimit, 1.f / 60.f);
        // A new zero each time makes every step start from rest, which is what happens to a caller
        // who keeps the velocity in a local variable.
        float freshVelocity = 0.f;
        forgetful = SmoothDamp(forgetful, 10.f, freshVelocity, 0.5f, NoSpeedLimit, 1.f / 60.f);
    }
    EXPECT_GT(keptVelocity, 0.f);
    EXPECT_GT(kept, forgetful);  // the kept rate accelerates the approach

    // The same state gives the same step: nothing is remembered outside the caller's variable.
    float velocityA = 3.f;
    float velocityB = 3.f;
    EXPECT_EQ(SmoothDamp(1.f, 5.f, velocityA, 0.4f, NoSpeedLimit, 0.02f),
              SmoothDamp(1.f, 5.f, velocityB, 0.4f, NoSpeedLimit, 0.02f));
    EXPECT_EQ(velocityA, velocityB);
}

TEST(MathUtilSmoothDamp, ZeroOrNegativeDeltaTimeChangesNothing) {
    // NaN is in the list because it compares false with everything: a guard written as deltaTime
    // <= 0 would let it through, while !(deltaTime > 0) stops it.
    for (float deltaTime : {0.f, -0.1f, std::numeric_limits<float>::quiet_NaN()}) {
        float velocity = 3.5f;
        EXPECT_EQ(SmoothDamp(2.f, 9.f, velocity, 0.3f, NoSpeedLimit, deltaTime), 2.f);
        EXPECT_EQ(velocity, 3.5f);
        glm::vec2 velocity2(1.f, -1.f);
        // Smooth time is 0 here, which would otherwise finish almost at once, so the check of
        // deltaTime has to win over it.
        EXPECT_EQ(SmoothDamp(glm::vec2(2.f, 3.f), glm::vec2(0.f), velocity2, 0.f, NoSpeedLimit, deltaTime),
                  glm::vec2(2.f, 3.f));
        EXPECT_EQ(velocity2, glm::vec2(1.f, -1.f));
    }
}

TEST(MathUtilSmoothDamp, MaxSpeedLimitsTheApproach) {
    float value = 0.f;
    float velocity = 0.f;
    for (int step = 0; step < 60; ++step) {
        value = SmoothDamp(value, 100.f, velocity, 0.3f, 2.f, 1.f / 60.f);
    }
    // A lower bound as well, so that a limit which nearly stops the motion fails too.
    EXPECT_GT(value, 1.f);
    EXPECT_LE(value, 2.05f);  // one second at about 2 units per second
}

TEST(MathUtilSmoothDamp, AngleVersionTurnsTheShortWay) {
    float angle = 350.f;
    float velocity = 0.f;
    for (int step = 0; step < 300; ++step) {
        angle = SmoothDampAngle(angle, 10.f, velocity, 0.2f, NoSpeedLimit, 1.f / 60.f);
        // The angle is not wrapped on its way: it climbs from 350 to about 370, which is 10 plus
        // one turn. Going the long way round would drop below 350 on the first step.
        ASSERT_GE(angle, 350.f);
        ASSERT_LE(angle, 370.f);
    }
    EXPECT_NEAR(DeltaAngle(angle, 10.f), 0.f, 1e-3f);
}

struct DampCase2 {
    glm::vec2 start;
    glm::vec2 target;
    float smoothTime;
    float deltaTime;
    glm::vec2 initialVelocity{0.f};
};

TEST(MathUtilSmoothDamp, VectorNeverPassesTheTarget) {
    // In the last row the velocity is 200 times the vector from start to target, (-3, 2), so it
    // aims straight at the target and would carry a plain spring beyond it.
    const std::vector<DampCase2> cases = {
        {{3.f, -2.f}, {0.f, 0.f}, 0.1f, 1.f / 60.f},
        {{3.f, -2.f}, {0.f, 0.f}, 0.f, 1.f / 60.f},
        {{-1.f, 4.f}, {2.f, 2.f}, 0.05f, 0.5f},
        {{0.f, 0.f}, {100.f, -50.f}, 0.3f, 1.f / 30.f},
        {{3.f, -2.f}, {0.f, 0.f}, 0.3f, 1.f / 60.f, {-600.f, 400.f}},
    };
    for (const DampCase2& c : cases) {
        SCOPED_TRACE(::testing::Message() << "smooth " << c.smoothTime << ", dt " << c.deltaTime);
        glm::vec2 value = c.start;
        glm::vec2 velocity = c.initialVelocity;
        for (int step = 0; step < 600; ++step) {
            value = SmoothDamp(value, c.target, velocity, c.smoothTime, NoSpeedLimit, c.deltaTime);
            // The dot product stays at or above zero while value is on the start's side of the
            // line through target at right angles to the approach. Reaching the target gives
            // exactly 0 and is allowed.
            ASSERT_GE(glm::dot(value - c.target, c.start - c.target), 0.f) << "step " << step;
        }
        EXPECT_LT(glm::length(value - c.target), 1e-3f);
    }
    // The look decay ends on exactly (0, 0) with its rate cleared.
    glm::vec2 look(3.f, -2.f);
    glm::vec2 velocity(0.f);
    // The loop ends on the first step that gives exactly zero, so that same step must also have
    // cleared the velocity; no later call would do it.
    for (int step = 0; step < 1000 && look != glm::vec2(0.f); ++step) {
        look = SmoothDamp(look, glm::vec2(0.f), velocity, 0.1f, NoSpeedLimit, 1.f / 60.f);
    }
    EXPECT_EQ(look, glm::vec2(0.f));
    EXPECT_EQ(velocity, glm::vec2(0.f));
}

TEST(MathUtilSmoothDamp, ZeroSmoothTimeAlmostClearsAValueInOneStep) {
    glm::vec2 velocity(0.f);
    const glm::vec2 look =
        SmoothDamp(glm::vec2(5.f, -3.f), glm::vec2(0.f), velocity, 0.f, NoSpeedLimit, 1.f / 60.f);
    EXPECT_LT(glm::length(look), 1e-3f);
    // The small remainder may be zero but must not point the opposite way.
    EXPECT_GE(glm::dot(look, glm::vec2(5.f, -3.f)), 0.f);

    glm::vec3 velocity3(0.f);
    glm::vec3 value3(1.f, 2.f, 3.f);
    for (int step = 0; step < 600; ++step) {
        value3 = SmoothDamp(value3, glm::vec3(-1.f), velocity3, 0.25f, NoSpeedLimit, 1.f / 60.f);
    }
    // The run lasts 10 seconds, or 40 smooth times, so the axes settle although they start 2, 3
    // and 4 units away.
    EXPECT_LT(glm::length(value3 - glm::vec3(-1.f)), 1e-4f);
}

TEST(MathUtilSmoothDamp, VectorMaxSpeedCapsTheChangeLength) {
    glm::vec3 value(0.f);
    glm::vec3 velocity(0.f);
    for (int step = 0; step < 60; ++step) {
        value = SmoothDamp(value, glm::vec3(60.f, 0.f, 80.f), velocity, 0.3f, 2.f, 1.f / 60.f);
    }
    EXPECT_LE(glm::length(value), 2.05f);
    // The limit applies to the length of the whole vector, so the path keeps the direction (0.6,
    // 0, 0.8) of the target. Capping each axis separately would bend it toward equal x and z and
    // allow a length of about 2.8.
    EXPECT_NEAR(glm::dot(glm::normalize(value), glm::vec3(0.6f, 0.f, 0.8f)), 1.f, 1e-5f);
}

// ---- Vectors ---------------------------------------------------------------------------------

TEST(MathUtilVectors, AngleOfZeroOrTinyVectorsIsZero) {
    EXPECT_EQ(Angle(glm::vec3(0.f), glm::vec3(1.f, 0.f, 0.f)), 0.f);
    // A vector of length 1e-7 counts as zero: its direction is mostly noise, so the answer is 0
    // and not 90.
    EXPECT_EQ(Angle(glm::vec3(0.f, 0.f, 1.f), glm::vec3(1e-7f, 0.f, 0.f)), 0.f);
    EXPECT_EQ(Angle(glm::vec2(0.f), glm::vec2(0.f)), 0.f);
    EXPECT_EQ(Angle(glm::vec2(1.f, 0.f), glm::vec2(0.f)), 0.f);
}

TEST(MathUtilVectors, AngleIsUnsignedDegreesAndAccurateWhenSmall) {
    EXPECT_NEAR(Angle(glm::vec3(0.f, 0.f, 1.f), glm::vec3(1.f, 0.f, 0.f)), 90.f, 1e-4f);
    EXPECT_NEAR(Angle(glm::vec3(0.f, 0.f, 1.f), glm::vec3(-3.f, 0.f, 0.f)), 90.f, 1e-4f);
    EXPECT_NEAR(Angle(glm::vec3(0.f, 0.f, 2.f), glm::vec3(0.f, 0.f, -1.f)), 180.f, 1e-4f);
    // The angle is 1e-4 radians. Its cosine differs from 1 by 5e-9, which a float cannot hold, so
    // taking acos of a float dot product would return 0 here.
    EXPECT_NEAR(Angle(glm::vec3(1.f, 0.f, 0.f), glm::vec3(1.f, 1e-4f, 0.f)), 0.0057295779f, 1e-7f);
    EXPECT_NEAR(Angle(glm::vec2(1.f, 0.f), glm::vec2(-1.f, 1.f)), 135.f, 1e-4f);
    EXPECT_NEAR(Angle(glm::vec2(1.f, 0.f), glm::vec2(-1.f, -1.f)), 135.f, 1e-4f);
}

TEST(MathUtilVectors, SignedAngleIsPositiveFromForwardTowardRightAboutUp) {
    const glm::vec3 up(0.f, 1.f, 0.f);
    // The sign is that of cross(from, to) along the axis: forward cross right is +up, which makes
    // the turn positive. Negating the axis, as in the last check, flips it.
    EXPECT_NEAR(SignedAngle(glm::vec3(0.f, 0.f, 1.f), glm::vec3(1.f, 0.f, 0.f), up), 90.f, 1e-4f);
    EXPECT_NEAR(SignedAngle(glm::vec3(0.f, 0.f, 1.f), glm::vec3(-1.f, 0.f, 0.f), up), -90.f, 1e-4f);
    EXPECT_NEAR(SignedAngle(glm::vec3(0.f, 0.f, 1.f), glm::vec3(1.f, 0.f, 0.f), -up), -90.f, 1e-4f);
}

TEST(MathUtilVectors, DegenerateInputsGiveZeroNotNan) {
    EXPECT_EQ(Normalized(glm::vec3(0.f)), glm::vec3(0.f));
    EXPECT_EQ(Normalized(glm::vec3(1e-6f, 0.f, 0.f)), glm::vec3(0.f));
    EXPECT_EQ(Normalized(glm::vec2(0.f)), glm::vec2(0.f));
    EXPECT_NEAR(glm::length(Normalized(glm::vec3(3.f, 4.f, 12.f))), 1.f, 1e-6f);
    EXPECT_EQ(Project(glm::vec3(1.f, 2.f, 3.f), glm::vec3(0.f)), glm::vec3(0.f));
    // With no usable normal the vector comes back whole, while Project gives zero, so the two
    // parts still add up to the input.
    EXPECT_EQ(ProjectOnPlane(glm::vec3(1.f, 2.f, 3.f), glm::vec3(0.f)), glm::vec3(1.f, 2.f, 3.f));
    EXPECT_EQ(ClampMagnitude(glm::vec3(0.f), 1.f), glm::vec3(0.f));
    EXPECT_EQ(MoveTowards(glm::vec3(1.f), glm::vec3(1.f), 0.f), glm::vec3(1.f));
}

TEST(MathUtilVectors, ProjectionsAndMagnitudeClamp) {
    // The axis has length 5 on purpose, as it need not be normalised: 10 / 25 * 5 gives 2.
    EXPECT_EQ(Project(glm::vec3(1.f, 2.f, 3.f), glm::vec3(0.f, 5.f, 0.f)), glm::vec3(0.f, 2.f, 0.f));
    EXPECT_EQ(ProjectOnPlane(glm::vec3(1.f, 2.f, 3.f), glm::vec3(0.f, 5.f, 0.f)), glm::vec3(1.f, 0.f, 3.f));
    EXPECT_EQ(ClampMagnitude(glm::vec2(3.f, 4.f), 10.f), glm::vec2(3.f, 4.f));
    const glm::vec2 clamped = ClampMagnitude(glm::vec2(3.f, 4.f), 2.5f);
    EXPECT_NEAR(clamped.x, 1.5f, 1e-6f);
    EXPECT_NEAR(clamped.y, 2.f, 1e-6f);
    // A negative limit acts as 0; used directly as a scale it would turn the vector round.
    EXPECT_EQ(ClampMagnitude(glm::vec3(3.f, 4.f, 0.f), -1.f), glm::vec3(0.f));
}

}  // namespace
}  // namespace engine::math

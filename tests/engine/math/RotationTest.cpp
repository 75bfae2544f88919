/*
 * Pins down the axis and sign conventions of the rotation helpers, then checks the conversions
 * between Euler degrees, directions and quaternions. FromEuler and AngleAxis build many of the
 * inputs and Angle often measures the error, so a fault in one of these shows up in several tests
 * at once. Rotations are mostly compared by angle or by the vectors they turn, because q and -q
 * describe the same rotation. Component-wise equality is kept for results that must match exactly,
 * such as an end point or the identity.
 */
#include "engine/math/Rotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/MathUtil.h"

namespace engine::math {
namespace {

// The three axes are tied together by right = cross(up, forward). The expected signs throughout
// the tests below rest on this choice.
const glm::vec3 WorldForward(0.f, 0.f, 1.f);
const glm::vec3 WorldRight(1.f, 0.f, 0.f);
const glm::vec3 WorldUp(0.f, 1.f, 0.f);

void ExpectVecNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-5f) {
    // The tolerance applies to each component on its own, and EXPECT lets all three report before
    // the test goes on.
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

bool IsFinite(glm::quat q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

// ---- Conventions -----------------------------------------------------------------------------

TEST(RotationConventions, YawTurnsForwardTowardRight) {
    const glm::quat yaw90 = FromEuler({0.f, 90.f, 0.f});
    ExpectVecNear(yaw90 * WorldForward, WorldRight);
    ExpectVecNear(Forward(yaw90), WorldRight);
    ExpectVecNear(Right(yaw90), -WorldForward);
    ExpectVecNear(Up(yaw90), WorldUp);
}

TEST(RotationConventions, PositivePitchLooksDown) {
    const glm::quat pitch30 = FromEuler({30.f, 0.f, 0.f});
    // The unit forward vector tips by 30 degrees, so it drops by sin 30 = 0.5 and keeps cos 30 =
    // sqrt(3) / 2 along z.
    ExpectVecNear(Forward(pitch30), {0.f, -0.5f, std::sqrt(3.f) / 2.f});
    ExpectVecNear(Right(pitch30), WorldRight);
}

TEST(RotationConventions, PositiveRollTurnsRightTowardUp) {
    const glm::quat roll90 = FromEuler({0.f, 0.f, 90.f});
    ExpectVecNear(Right(roll90), WorldUp);
    ExpectVecNear(Forward(roll90), WorldForward);
}

TEST(RotationConventions, EulerAppliesRollThenPitchThenYaw) {
    const glm::vec3 degrees(25.f, -70.f, 40.f);
    // A quaternion product applies its rightmost factor first, so roll acts before pitch and pitch
    // before yaw. The three angles are all different and not zero, so another order would give
    // another rotation.
    const glm::quat composed =
        AngleAxis(degrees.y, WorldUp) * AngleAxis(degrees.x, WorldRight) * AngleAxis(degrees.z, WorldForward);
    EXPECT_LT(Angle(FromEuler(degrees), composed), 1e-3f);
    // Pitch is taken about the yawed right axis: looking right and down, not rolled.
    ExpectVecNear(Forward(FromEuler({30.f, 90.f, 0.f})), {std::sqrt(3.f) / 2.f, -0.5f, 0.f});
}

// ---- Euler decomposition ---------------------------------------------------------------------

struct EulerCase {
    // Degrees about x, y and z, which are pitch, yaw and roll.
    glm::vec3 input;
    glm::vec3 expected;  // the decomposition ToEuler must give, each angle in [0, 360)
};

void ExpectAnglesNear(glm::vec3 actual, glm::vec3 expected) {
    for (int axis = 0; axis < 3; ++axis) {
        // Comparing through DeltaAngle lets 359.9999 match an expected 0. That would also accept
        // 360 or -0.5 as an angle, so the two checks below test the range separately.
        EXPECT_NEAR(DeltaAngle(actual[axis], expected[axis]), 0.f, 2e-3f) << "axis " << axis;
        EXPECT_GE(actual[axis], 0.f) << "axis " << axis;
        EXPECT_LT(actual[axis], 360.f) << "axis " << axis;
    }
}

TEST(RotationEuler, DecompositionTable) {
    // Inputs outside [0, 360) come back wrapped, so -30 is expected as 330. In the locked rows yaw
    // and roll turn about the same line and only their combination survives: 30 and 20 become 30 -
    // 20 = 10 when looking down and 30 + 20 = 50 when looking up.
    const std::vector<EulerCase> cases = {
        {{0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}},
        {{30.f, 45.f, 60.f}, {30.f, 45.f, 60.f}},
        {{0.f, 180.f, 0.f}, {0.f, 180.f, 0.f}},
        {{0.f, 359.5f, 0.f}, {0.f, 359.5f, 0.f}},
        {{-30.f, -90.f, 0.f}, {330.f, 270.f, 0.f}},
        {{10.f, 370.f, -10.f}, {10.f, 10.f, 350.f}},
        {{120.f, 0.f, 0.f}, {60.f, 180.f, 180.f}},  // past vertical: flipped into -90..90
        {{89.f, 200.f, 300.f}, {89.f, 200.f, 300.f}},
        // Gimbal lock: the roll folds into the yaw (yaw - roll looking down, yaw + roll looking up).
        {{90.f, 30.f, 0.f}, {90.f, 30.f, 0.f}},
        {{90.f, 30.f, 20.f}, {90.f, 10.f, 0.f}},
        {{-90.f, 30.f, 20.f}, {270.f, 50.f, 0.f}},
        {{270.f, 0.f, 0.f}, {270.f, 0.f, 0.f}},
    };
    for (const EulerCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "input (" << c.input.x << ", " << c.input.y << ", " << c.input.z << ")");
        const glm::quat q = FromEuler(c.input);
        const glm::vec3 euler = ToEuler(q);
        ExpectAnglesNear(euler, c.expected);
        // Building a rotation from the decomposed angles checks the result without the table: the
        // triple may differ from the input, but it must turn things the same way.
        EXPECT_LT(Angle(FromEuler(euler), q), 1e-3f);
    }
}

TEST(RotationEuler, RoundTripReproducesTheRotationOverAGrid) {
    // Pitches include the exact gimbal angles and the float values just off them.
    const std::vector<float> pitches = {-90.f,  -89.999f, -89.9f, -60.f,   -15.f, 0.f,
                                        0.001f, 45.f,     89.9f,  89.999f, 90.f};
    for (float pitch : pitches) {
        // Yaw and roll advance in whole degrees that floats hold exactly, so both end values are
        // reached. That makes 11 * 13 * 7 = 1001 rotations.
        for (float yaw = -180.f; yaw <= 360.f; yaw += 45.f) {
            for (float roll = -90.f; roll <= 270.f; roll += 60.f) {
                const glm::quat q = FromEuler({pitch, yaw, roll});
                const glm::vec3 euler = ToEuler(q);
                // The rotations are compared and not the angles, as several triples can describe
                // one rotation, most of all near the gimbal angles.
                ASSERT_LT(Angle(FromEuler(euler), q), 2e-3f) << pitch << ", " << yaw << ", " << roll;
                for (int axis = 0; axis < 3; ++axis) {
                    ASSERT_GE(euler[axis], 0.f);
                    ASSERT_LT(euler[axis], 360.f);
                }
                // Pitch keeps to -90..90, which after wrapping is 0..90 or 270..360: an input of
                // -15 comes back as about 345.
                ASSERT_TRUE(euler.x <= 90.f || euler.x >= 270.f) << "pitch " << euler.x;
            }
        }
    }
}

TEST(RotationEuler, NegatedAndUnnormalisedQuaternionsGiveTheSameAngles) {
    const glm::quat q = FromEuler({20.f, 140.f, 10.f});
    ExpectAnglesNear(ToEuler(-q), {20.f, 140.f, 10.f});
    // Scaling by 3 must not change the angles, so the decomposition cannot assume unit length. The
    // zero quaternion in the next line has no direction to recover and counts as no rotation.
    ExpectAnglesNear(ToEuler(q * 3.f), {20.f, 140.f, 10.f});
    ExpectAnglesNear(ToEuler(glm::quat(0.f, 0.f, 0.f, 0.f)), {0.f, 0.f, 0.f});
}

// ---- LookRotation ----------------------------------------------------------------------------

TEST(RotationLook, ForwardPointsAlongTheDirectionWithUpKeptUp) {
    // The directions are not all unit length. The last one is about 0.6 degrees from straight up,
    // close to the degenerate case but still with a heading of its own.
    const std::vector<glm::vec3> directions = {
        {0.f, 0.f, 1.f},  {1.f, 0.f, 0.f},   {0.f, 0.f, -4.f},
        {1.f, -1.f, 1.f}, {-3.f, 2.f, 0.5f}, {0.f, 0.999f, 0.01f},
    };
    for (const glm::vec3& direction : directions) {
        SCOPED_TRACE(::testing::Message()
                     << "direction (" << direction.x << ", " << direction.y << ", " << direction.z << ")");
        const glm::quat q = LookRotation(direction);
        ExpectVecNear(Forward(q), glm::normalize(direction), 1e-4f);
        EXPECT_NEAR(Right(q).y, 0.f, 1e-4f);  // no roll
        // An upside-down result would also have a level right axis, so this check is needed to
        // rule it out.
        EXPECT_GT(Up(q).y, 0.f);
    }
    ExpectAnglesNear(ToEuler(LookRotation({1.f, 0.f, 0.f})), {0.f, 90.f, 0.f});
}

TEST(RotationLook, ZeroForwardGivesIdentity) {
    EXPECT_EQ(Angle(LookRotation(glm::vec3(0.f)), glm::quat(1.f, 0.f, 0.f, 0.f)), 0.f);
    // A length of 1e-9 counts as no direction, the same as zero.
    EXPECT_EQ(Angle(LookRotation(glm::vec3(1e-9f, 0.f, 0.f)), glm::quat(1.f, 0.f, 0.f, 0.f)), 0.f);
}

TEST(RotationLook, ForwardParallelToUpStillFacesForward) {
    const std::vector<glm::vec3> directions = {{0.f, 1.f, 0.f}, {0.f, -1.f, 0.f}, {0.f, 5.f, 0.f}};
    for (const glm::vec3& direction : directions) {
        const glm::quat q = LookRotation(direction);
        // With forward along up their cross product is zero, and normalising it would fill the
        // quaternion with NaN, so another right axis has to be chosen.
        ASSERT_TRUE(IsFinite(q));
        ExpectVecNear(Forward(q), glm::normalize(direction));
        ExpectVecNear(Right(q), WorldRight);  // yaw 0: a pure pitch
    }
    // Straight up is a pitch of -90, which wraps to 270.
    ExpectAnglesNear(ToEuler(LookRotation(WorldUp)), {270.f, 0.f, 0.f});
    // Any up that degenerates: parallel to forward or zero.
    for (const glm::quat& q :
         {LookRotation({0.f, 0.f, -1.f}, {0.f, 0.f, 2.f}), LookRotation({2.f, 0.f, 0.f}, {})}) {
        ASSERT_TRUE(IsFinite(q));
    }
    // A useless up vector may cost the choice of roll, but the result must still face the
    // requested direction.
    ExpectVecNear(Forward(LookRotation({0.f, 0.f, -1.f}, {0.f, 0.f, 2.f})), -WorldForward);
    ExpectVecNear(Forward(LookRotation({2.f, 0.f, 0.f}, {})), WorldRight);
}

TEST(RotationLook, CustomUpSetsTheRoll) {
    const glm::quat q = LookRotation(WorldForward, {1.f, 1.f, 0.f});
    ExpectVecNear(Forward(q), WorldForward);
    // This up vector is already at right angles to forward, so it comes back unchanged apart from
    // its length.
    ExpectVecNear(Up(q), glm::normalize(glm::vec3(1.f, 1.f, 0.f)));
}

// ---- Angle, RotateTowards, Slerp, Inverse ----------------------------------------------------

TEST(RotationAngle, SmallestTurnInDegrees) {
    const glm::quat identity(1.f, 0.f, 0.f, 0.f);
    EXPECT_NEAR(Angle(identity, AngleAxis(30.f, WorldUp)), 30.f, 1e-4f);
    // 270 degrees one way is 90 the other way, and the smaller turn is reported.
    EXPECT_NEAR(Angle(identity, AngleAxis(270.f, WorldUp)), 90.f, 1e-3f);
    EXPECT_NEAR(Angle(AngleAxis(10.f, WorldRight), -AngleAxis(10.f, WorldRight)), 0.f, 1e-4f);
    // The cosine of half this angle rounds to 1 in float, so an acos of the dot product would
    // return 0.
    EXPECT_NEAR(Angle(identity, AngleAxis(0.01f, WorldRight)), 0.01f, 1e-5f);
    EXPECT_EQ(AngleAxis(45.f, glm::vec3(0.f)), identity);
}

TEST(RotationTowards, StepsAtMostMaxDegreesAndLandsExactly) {
    const glm::quat target = FromEuler({20.f, 100.f, 0.f});
    glm::quat current(1.f, 0.f, 0.f, 0.f);
    const float total = Angle(current, target);
    int steps = 0;
    // The loop relies on Angle giving exactly 0 for equal quaternions. The cap of 100 ends it if
    // the target is never reached.
    while (Angle(current, target) > 0.f && steps < 100) {
        const glm::quat next = RotateTowards(current, target, 7.f);
        ASSERT_LE(Angle(current, next), 7.f + 1e-3f);
        current = next;
        ++steps;
    }
    EXPECT_EQ(current, target);
    // The total is about 101.5 degrees, so 14 full steps of 7 and one shorter step make 15.
    // Stepping less than allowed would raise the count.
    EXPECT_EQ(steps, static_cast<int>(std::ceil(total / 7.f)));
    EXPECT_EQ(RotateTowards(glm::quat(1.f, 0.f, 0.f, 0.f), target, 0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
    // A negative step leaves the rotation alone, unlike the scalar MoveTowards, which then moves
    // away from its target.
    EXPECT_EQ(RotateTowards(glm::quat(1.f, 0.f, 0.f, 0.f), target, -5.f), glm::quat(1.f, 0.f, 0.f, 0.f));
}

TEST(RotationSlerp, ClampsTAndTakesTheShortWay) {
    const glm::quat a = FromEuler({0.f, 0.f, 0.f});
    const glm::quat b = FromEuler({0.f, 90.f, 0.f});
    ExpectAnglesNear(ToEuler(Slerp(a, b, 0.5f)), {0.f, 45.f, 0.f});
    ExpectAnglesNear(ToEuler(Slerp(a, -b, 0.5f)), {0.f, 45.f, 0.f});  // same rotation, same path
    // t is clamped and the end points come back component for component, with no rounding from the
    // interpolation.
    EXPECT_EQ(Slerp(a, b, 2.f), b);
    EXPECT_EQ(Slerp(a, b, -1.f), a);
    // Between equal rotations the usual formula divides by the sine of a zero angle, so this case
    // needs another path.
    EXPECT_TRUE(IsFinite(Slerp(a, a, 0.3f)));
    // The ends are 0.001 degrees apart and the tolerance is a tenth of that, so returning either
    // end in place of the middle would fail.
    EXPECT_LT(Angle(Slerp(a, FromEuler({0.f, 0.001f, 0.f}), 0.5f), FromEuler({0.f, 0.0005f, 0.f})), 1e-4f);
}

TEST(RotationInverse, UndoesTheRotationAndSurvivesZero) {
    const glm::quat q = FromEuler({33.f, -120.f, 15.f});
    EXPECT_LT(Angle(Inverse(q) * q, glm::quat(1.f, 0.f, 0.f, 0.f)), 1e-3f);
    // Turning a vector there and back checks the inverse without relying on Angle.
    ExpectVecNear(Inverse(q) * (q * glm::vec3(1.f, 2.f, 3.f)), {1.f, 2.f, 3.f}, 1e-4f);
    // The zero quaternion has no inverse: dividing by its squared length would give NaN, so the
    // identity is returned.
    EXPECT_EQ(Inverse(glm::quat(0.f, 0.f, 0.f, 0.f)), glm::quat(1.f, 0.f, 0.f, 0.f));
}

}  // namespace
}  // namespace engine::math

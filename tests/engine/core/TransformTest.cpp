/*
 * Checks that a transform keeps its local values and its world pose consistent through parenting,
 * reparenting, refused input and LookAt. The tests write through some accessors and read through
 * others, so a wrong conversion between local and world space shows as a mismatch. Computed poses
 * are compared with a small tolerance, but the refusal test asks for exact equality, because a
 * refused write must leave the values untouched.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/epsilon.hpp>
#include <limits>
#include <string>

#include "engine/math/Rotation.h"
#include "support/HookRecorder.h"

using testing_support::WorldFixture;

namespace {

class TransformTest : public ::testing::Test, protected WorldFixture {
protected:
    static void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
        // The tolerance applies to each component on its own and is absolute, not relative to the
        // size of the values.
        EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
            << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
            << expected.y << ", " << expected.z << ")";
    }
};

TEST_F(TransformTest, WorldPoseFollowsTheParentChain) {
    engine::Transform& parent = world.CreateGameObject("parent").GetTransform();
    parent.SetPosition({1.f, 0.f, 0.f});
    parent.SetEulerAngles({0.f, 90.f, 0.f});
    parent.SetLocalScale(glm::vec3(2.f));
    engine::Transform& child = world.CreateGameObject("child", &parent).GetTransform();
    child.SetLocalPosition({0.f, 0.f, 1.f});

    ExpectNear(child.Position(), {3.f, 0.f, 0.f});  // forward of a 90 degree yaw is +x, scaled by 2
    ExpectNear(child.Forward(), {1.f, 0.f, 0.f});
    // The way back: (3, 0, 0) less the parent's position is (2, 0, 0), undoing the yaw gives (0,
    // 0, 2), and undoing the scale gives the local (0, 0, 1).
    ExpectNear(parent.InverseTransformPoint(child.Position()), child.LocalPosition());
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalValues) {
    engine::Transform& a = world.CreateGameObject("a").GetTransform();
    a.SetPosition({5.f, 0.f, 0.f});
    engine::Transform& b = world.CreateGameObject("b").GetTransform();
    b.SetPosition({1.f, 2.f, 3.f});

    ASSERT_TRUE(b.SetParent(&a));
    ExpectNear(b.Position(), {1.f, 2.f, 3.f});
    // The local value is worked out anew to hold the world pose: 1 - 5 = -4 in x.
    ExpectNear(b.LocalPosition(), {-4.f, 2.f, 3.f});

    // With false the local values stay instead, so the object jumps in the world to what was its
    // local position.
    ASSERT_TRUE(b.SetParent(nullptr, false));
    ExpectNear(b.Position(), {-4.f, 2.f, 3.f});
    EXPECT_FALSE(a.SetParent(&a));
    // Puts b under a, so that the next call would close a loop. The line above covers the shortest
    // loop, an object under itself.
    b.SetParent(&a);
    EXPECT_FALSE(a.SetParent(&b)) << "a cycle is refused";
}

TEST_F(TransformTest, NonFiniteValuesAreRefusedAndTheOldPoseKept) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* call;
        std::function<void(engine::Transform&)> write;
    } cases[] = {
        {"SetLocalPosition",
         [&](engine::Transform& t) {
             t.SetLocalPosition({inf, 0.f, 0.f});
         }},
        {"SetPosition",
         [&](engine::Transform& t) {
             t.SetPosition({0.f, nan, 0.f});
         }},
        {"SetLocalRotation",
         [&](engine::Transform& t) { t.SetLocalRotation(glm::quat(nan, 0.f, 0.f, 0.f)); }},
        {"SetRotation", [&](engine::Transform& t) { t.SetRotation(glm::quat(1.f, inf, 0.f, 0.f)); }},
        {"SetLocalEulerAngles",
         [&](engine::Transform& t) {
             t.SetLocalEulerAngles({0.f, inf, 0.f});
         }},
        {"Rotate",
         [&](engine::Transform& t) {
             t.Rotate({0.f, inf, 0.f});
         }},
        {"SetLocalScale",
         [&](engine::Transform& t) {
             t.SetLocalScale({1.f, nan, 1.f});
         }},
    };
    // The parent's offset makes local and world positions differ, so the world setters are tried
    // where they have a conversion to do.
    engine::Transform& parent = world.CreateGameObject("parent").GetTransform();
    parent.SetPosition({1.f, 2.f, 3.f});
    engine::Transform& boy = world.CreateGameObject("Boy", &parent).GetTransform();
    boy.SetLocalPosition({4.f, 5.f, 6.f});
    boy.SetLocalEulerAngles({0.f, 30.f, 0.f});
    const glm::vec3 position = boy.LocalPosition();
    const glm::quat rotation = boy.LocalRotation();
    for (const auto& testCase : cases) {
        // Counted afresh for each case, so each refused write must log exactly one error, whatever
        // the cases before it added.
        const std::size_t errors = world.Log().ErrorCount();
        testCase.write(boy);
        EXPECT_EQ(boy.LocalPosition(), position) << testCase.call;
        EXPECT_EQ(boy.LocalRotation(), rotation) << testCase.call;
        EXPECT_EQ(boy.LocalScale(), glm::vec3(1.f)) << testCase.call;
        ASSERT_EQ(world.Log().ErrorCount(), errors + 1) << testCase.call;
        // The error just logged must be the newest trace line, and it must name both the object
        // and the setter that refused. The assertion above stops the test first if nothing was
        // logged.
        const std::string& line = world.GetTrace().Lines().back();
        EXPECT_NE(line.find("Transform of 'Boy': " + std::string(testCase.call)), std::string::npos) << line;
    }
}

TEST_F(TransformTest, LookAtTurnsForwardToThePoint) {
    engine::Transform& eye = world.CreateGameObject("eye").GetTransform();
    eye.SetPosition({0.f, 1.f, 0.f});
    eye.LookAt({-3.f, 1.f, 0.f});
    ExpectNear(eye.Forward(), {-1.f, 0.f, 0.f});
    ExpectNear(eye.Up(), {0.f, 1.f, 0.f});
    const glm::quat before = eye.Rotation();
    eye.LookAt(eye.Position());  // no direction: no change
    // For unit quaternions a dot product of 1 means the same rotation with the same sign.
    EXPECT_FLOAT_EQ(glm::dot(before, eye.Rotation()), 1.f);
}

}  // namespace

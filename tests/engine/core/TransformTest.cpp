#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/math/Rotation.h"
#include "support/HookRecorder.h"

using testing_support::WorldFixture;

namespace {

class TransformTest : public ::testing::Test, protected WorldFixture {
protected:
    static void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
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
    ExpectNear(parent.InverseTransformPoint(child.Position()), child.LocalPosition());
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalValues) {
    engine::Transform& a = world.CreateGameObject("a").GetTransform();
    a.SetPosition({5.f, 0.f, 0.f});
    engine::Transform& b = world.CreateGameObject("b").GetTransform();
    b.SetPosition({1.f, 2.f, 3.f});

    ASSERT_TRUE(b.SetParent(&a));
    ExpectNear(b.Position(), {1.f, 2.f, 3.f});
    ExpectNear(b.LocalPosition(), {-4.f, 2.f, 3.f});

    ASSERT_TRUE(b.SetParent(nullptr, false));
    ExpectNear(b.Position(), {-4.f, 2.f, 3.f});
    EXPECT_FALSE(a.SetParent(&a));
    b.SetParent(&a);
    EXPECT_FALSE(a.SetParent(&b)) << "a cycle is refused";
}

TEST_F(TransformTest, LookAtTurnsForwardToThePoint) {
    engine::Transform& eye = world.CreateGameObject("eye").GetTransform();
    eye.SetPosition({0.f, 1.f, 0.f});
    eye.LookAt({-3.f, 1.f, 0.f});
    ExpectNear(eye.Forward(), {-1.f, 0.f, 0.f});
    ExpectNear(eye.Up(), {0.f, 1.f, 0.f});
    const glm::quat before = eye.Rotation();
    eye.LookAt(eye.Position());  // no direction: no change
    EXPECT_FLOAT_EQ(glm::dot(before, eye.Rotation()), 1.f);
}

}  // namespace

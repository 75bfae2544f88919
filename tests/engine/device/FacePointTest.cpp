/*
 * Checks the turning of a transform towards a world point. Forward must meet the direction to the
 * point without any roll, and where no such turn exists the call must return false and leave the
 * rotation as it was. The fixture gives one object a known position and yaw, so each test starts
 * from a rotation that is not the identity.
 */
#include "engine/device/FacePoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

class FacePointTest : public ::testing::Test {
protected:
    FacePointTest() : transform(world.CreateGameObject("Sign").GetTransform()) {
        transform.SetPosition({1.f, 2.f, 3.f});
        transform.SetRotation(engine::math::FromEuler({0.f, 40.f, 0.f}));
    }

    // The order of these members matters: the world is built from the registry, and the transform
    // belongs to an object in the world.
    engine::TypeRegistry types;
    engine::World world{types, 1};
    engine::Transform& transform;
};

TEST_F(FacePointTest, PointsForwardAtThePointWithTheWorldUp) {
    // Seen from (1, 2, 3) the directions are (0, 0, -10), (3, 4, 0) and (-4, -3, 5): one level,
    // one upward, one downward.
    for (const glm::vec3& point :
         {glm::vec3(1.f, 2.f, -7.f), glm::vec3(4.f, 6.f, 3.f), glm::vec3(-3.f, -1.f, 8.f)}) {
        EXPECT_TRUE(engine::FacePoint(transform, point));
        const glm::vec3 expected = glm::normalize(point - glm::vec3(1.f, 2.f, 3.f));
        EXPECT_NEAR(glm::dot(transform.Forward(), expected), 1.f, 1e-5f);
        EXPECT_NEAR(transform.Right().y, 0.f, 1e-5f) << "no roll: right stays level";
        // A level right axis also fits an object that is upside down, so up is checked as well.
        EXPECT_GT(transform.Up().y, 0.f);
        EXPECT_EQ(transform.Position(), glm::vec3(1.f, 2.f, 3.f));
    }
}

TEST_F(FacePointTest, KeepsTheRotationWhereNoTurnExists) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    const glm::quat before = transform.Rotation();
    // In order: the object's own position, straight above, straight below, almost straight above
    // (0.00001 aside for 48 up), and two points that are not finite.
    for (const glm::vec3& point :
         {glm::vec3(1.f, 2.f, 3.f), glm::vec3(1.f, 9.f, 3.f), glm::vec3(1.f, -5.f, 3.f),
          glm::vec3(1.00001f, 50.f, 3.f), glm::vec3(nan, 0.f, 0.f), glm::vec3(0.f, inf, 0.f)}) {
        EXPECT_FALSE(engine::FacePoint(transform, point));
        const glm::quat after = transform.Rotation();
        EXPECT_TRUE(std::isfinite(after.w) && std::isfinite(after.x) && std::isfinite(after.y) &&
                    std::isfinite(after.z));
        // A quaternion and its negative are the same rotation, hence the absolute value.
        EXPECT_NEAR(std::abs(glm::dot(after, before)), 1.f, 1e-6f);
    }
}

}  // namespace

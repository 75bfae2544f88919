#include <array>
#include <cmath>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::CollisionFlags;
using engine::HasFlag;

/// A floor whose top is at y = 0, and helpers to walk the character by frames.
class CharacterControllerTest : public PhysicsFixture {
protected:
    CharacterControllerTest() { Box("floor", {0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f}); }

    /// `frames` moves of `velocity` m/s (plus gravity pressing down at 2 m/s), each followed by a frame.
    void Walk(engine::CharacterController& character, glm::vec3 velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            character.Move((velocity + glm::vec3(0.f, -2.f, 0.f)) * Frame);
            Frames(1);
        }
    }

    /// Whether the capsule overlaps any solid collider but itself.
    bool Penetrates(engine::CharacterController& character) {
        const glm::vec3 feet = character.GetTransform().Position();
        const float r = character.Radius();
        const float h = character.Height();
        // Spheres filling the capsule, a hair smaller.
        for (float y = r; y <= h - r + 1e-4f; y += 0.25f) {
            std::array<engine::Collider*, 4> found{};
            const int count = physics.OverlapSphere(feet + glm::vec3(0.f, std::min(y, h - r), 0.f), r - 1e-3f,
                                                    engine::PhysicsWorld::AllLayers, found);
            for (int i = 0; i < count; ++i) {
                if (found[i] != &character) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(CharacterControllerTest, StandsOnTheFloorAndReportsGround) {
    engine::CharacterController& boy = Character("boy", {0.f, 1.f, 0.f});
    Frames(1);
    for (int i = 0; i < 120; ++i) {
        boy.Move({0.f, -5.f * Frame, 0.f});
        Frames(1);
    }
    EXPECT_TRUE(boy.IsGrounded());
    EXPECT_NEAR(boy.GetTransform().Position().y, boy.SkinWidth(), 2e-3f);
    EXPECT_FALSE(Penetrates(boy));
    // Walking on: grounded every frame, velocity is the real displacement per second.
    Walk(boy, {3.f, 0.f, 0.f}, 10);
    EXPECT_TRUE(boy.IsGrounded());
    EXPECT_NEAR(boy.Velocity().x, 3.f, 1e-3f);
    EXPECT_NEAR(boy.Velocity().y, 0.f, 1e-3f);
    EXPECT_NEAR(boy.GetTransform().Position().x, 0.5f, 1e-3f);
    // A sideways move alone does not touch the ground.
    EXPECT_FALSE(HasFlag(boy.Move({0.1f, 0.f, 0.f}), CollisionFlags::Below));
    EXPECT_FALSE(boy.IsGrounded());
}

struct WallCase {
    const char* name;
    glm::vec3 velocity;  // m/s along the floor
    int frames;
};

TEST_F(CharacterControllerTest, SlidesAlongAWallWithoutPassingOrPenetratingIt) {
    // A thin wall at x = 2 (faces at 1.95 and 2.05).
    Box("wall", {2.f, 1.f, 0.f}, {0.1f, 2.f, 40.f});
    const WallCase cases[] = {
        {"diagonal walk", {3.f, 0.f, 3.f}, 90},
        {"head-on run", {6.f, 0.f, 0.f}, 60},
        {"one huge step", {3000.f, 0.f, 600.f}, 1},
        {"grazing", {1.f, 0.f, 5.f}, 120},
    };
    for (const WallCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::CharacterController& boy = Character(c.name, {0.f, 0.f, 0.f});
        Frames(1);
        for (int i = 0; i < c.frames; ++i) {
            const CollisionFlags flags = boy.Move((c.velocity + glm::vec3(0.f, -2.f, 0.f)) * Frame);
            Frames(1);
            ASSERT_FALSE(Penetrates(boy)) << "frame " << i;
            ASSERT_LT(boy.GetTransform().Position().x, 1.95f - boy.Radius()) << "frame " << i;
            if (boy.GetTransform().Position().x > 1.95f - boy.Radius() - boy.SkinWidth() - 1e-3f) {
                EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
            }
        }
        const glm::vec3 end = boy.GetTransform().Position();
        EXPECT_NEAR(end.x, 1.95f - boy.Radius() - boy.SkinWidth(), 0.02f);
        EXPECT_NEAR(end.z, c.velocity.z * Frame * static_cast<float>(c.frames), 0.05f)
            << "slid along the wall";
        boy.GetGameObject().SetActive(false);  // out of the next case's way
    }
}

TEST_F(CharacterControllerTest, IsPushedOutOfWhatItOverlaps) {
    engine::CharacterController& boy = Character("boy", {0.f, 0.f, 0.f});
    Box("crate", {0.6f, 0.5f, 0.f}, glm::vec3(1.f));  // overlaps the capsule by 0.4 m
    Frames(1);
    ASSERT_TRUE(Penetrates(boy));
    boy.Move({0.f, -0.01f, 0.f});
    EXPECT_FALSE(Penetrates(boy));
    EXPECT_NEAR(boy.GetTransform().Position().x, 0.1f - boy.Radius(), 0.01f);
    // Triggers never block or push.
    Box("volume", {0.f, 1.f, 0.f}, glm::vec3(3.f), 0, true);
    const glm::vec3 before = boy.GetTransform().Position();
    boy.Move({0.f, 0.f, 0.5f});
    EXPECT_NEAR(glm::length(boy.GetTransform().Position() - before - glm::vec3(0.f, 0.f, 0.5f)), 0.f, 1e-4f);
}

struct StepCase {
    const char* name;
    float height;  // of the block in the way
    bool climbed;
};

TEST_F(CharacterControllerTest, StepsUpLedgesUpToTheStepOffset) {
    const StepCase cases[] = {{"threshold", 0.1f, true}, {"stair", 0.25f, true}, {"crate", 0.6f, false}};
    float z = 0.f;
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        Box(c.name, {2.f, c.height / 2.f, z}, {2.f, c.height, 1.f});
        engine::CharacterController& boy = Character(std::string(c.name) + " walker", {0.f, 0.f, z});
        Frames(1);
        Walk(boy, {0.f, 0.f, 0.f}, 5);  // settle on the floor
        Walk(boy, {3.f, 0.f, 0.f}, 40);
        const glm::vec3 end = boy.GetTransform().Position();
        if (c.climbed) {
            EXPECT_GT(end.x, 1.5f);
            EXPECT_NEAR(end.y, c.height + boy.SkinWidth(), 0.02f);
        } else {
            EXPECT_LT(end.x, 1.f - boy.Radius());
            EXPECT_LT(end.y, boy.SkinWidth() + 0.01f);  // still on the floor
        }
        EXPECT_FALSE(Penetrates(boy));
        z += 5.f;
    }
}

TEST_F(CharacterControllerTest, DoesNotClimbSlopesSteeperThanTheLimit) {
    // Ramps rising along +x from x = 1; a box turned about z gives the slope. Stepping stays on:
    // it takes the ramp's lower edge but must not help up a steep slope.
    for (const float degrees : {20.f, 60.f}) {
        SCOPED_TRACE(degrees);
        const float z = degrees;
        engine::BoxCollider& ramp = Box("ramp", {0.f, 0.f, z}, {8.f, 0.2f, 2.f});
        const float radians = glm::radians(degrees);
        ramp.GetTransform().SetEulerAngles({0.f, 0.f, degrees});
        ramp.GetTransform().SetPosition({1.f + 4.f * std::cos(radians), 4.f * std::sin(radians), z});
        engine::CharacterController& boy = Character("walker", {0.f, 0.f, z});
        Frames(1);
        Walk(boy, {3.f, 0.f, 0.f}, 90);
        const float height = boy.GetTransform().Position().y;
        if (degrees < boy.SlopeLimit()) {
            EXPECT_GT(height, 0.8f);
        } else {
            EXPECT_LT(height, 0.5f);
        }
        EXPECT_FALSE(Penetrates(boy));
    }
}

TEST_F(CharacterControllerTest, ALowCeilingBlocksStandingUp) {
    // The stand-up check: a line from the feet straight up over the standing height.
    engine::CharacterController& boy = Character("boy", {0.f, 0.f, 0.f}, 1.f);
    Box("table", {0.f, 1.5f, 0.f}, {2.f, 0.1f, 2.f});
    Frames(1);
    Walk(boy, {0.f, 0.f, 0.f}, 5);
    engine::RaycastHit hit;
    const glm::vec3 feet = boy.GetTransform().Position();
    EXPECT_TRUE(
        physics.Linecast(feet, feet + glm::vec3(0.f, 2.f, 0.f), engine::PhysicsWorld::AllLayers, hit));
    EXPECT_EQ(hit.collider->GetGameObject().Name(), "table");
    // Out from under the table the way up is clear; neither the floor nor the own capsule count.
    Walk(boy, {3.f, 0.f, 0.f}, 40);
    const glm::vec3 clear = boy.GetTransform().Position();
    EXPECT_FALSE(
        physics.Linecast(clear, clear + glm::vec3(0.f, 2.f, 0.f), engine::PhysicsWorld::AllLayers, hit));
}

TEST_F(CharacterControllerTest, KeepsAPoseWrittenWhileSwitchedOff) {
    engine::CharacterController& boy = Character("boy", {0.f, 0.f, 0.f});
    Frames(1);
    Walk(boy, {2.f, 0.f, 0.f}, 30);
    boy.SetEnabled(false);
    const std::size_t errors = world.Log().ErrorCount();
    boy.Move({1.f, 0.f, 0.f});  // refused while off
    EXPECT_EQ(world.Log().ErrorCount(), errors + 1);
    boy.GetTransform().SetPosition({-10.f, 0.5f, 5.f});
    boy.GetTransform().SetEulerAngles({0.f, 90.f, 0.f});
    boy.SetEnabled(true);
    Frames(2);
    EXPECT_EQ(boy.GetTransform().Position(), glm::vec3(-10.f, 0.5f, 5.f));
    Walk(boy, {0.f, 0.f, 0.f}, 30);
    const glm::vec3 settled = boy.GetTransform().Position();
    EXPECT_NEAR(settled.x, -10.f, 1e-4f);
    EXPECT_NEAR(settled.z, 5.f, 1e-4f);
    EXPECT_NEAR(settled.y, boy.SkinWidth(), 2e-3f);
    // A pose written without switching off is honoured too.
    boy.GetTransform().SetPosition({4.f, 0.5f, 4.f});
    boy.Move({0.f, -0.01f, 0.f});
    EXPECT_NEAR(boy.GetTransform().Position().x, 4.f, 1e-5f);
}

TEST_F(CharacterControllerTest, IsNeverATriggerAndVelocityStopsWithTime) {
    engine::CharacterController& boy = Character("boy", {0.f, 0.f, 0.f});
    const std::size_t errors = world.Log().ErrorCount();
    boy.SetIsTrigger(true);
    EXPECT_FALSE(boy.IsTrigger());
    EXPECT_EQ(world.Log().ErrorCount(), errors + 1);
    world.Time().SetTimeScale(0.f);
    Frames(1);
    boy.Move({0.f, 0.f, 1.f});
    EXPECT_EQ(boy.Velocity(), glm::vec3(0.f));
}

}  // namespace
}  // namespace physics_test

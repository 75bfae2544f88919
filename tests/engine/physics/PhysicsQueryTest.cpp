#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::Collider;
using engine::RaycastHit;
using engine::TriggerInteraction;

constexpr std::uint32_t Bit(int layer) {
    return std::uint32_t{1} << layer;
}

class PhysicsQueryTest : public PhysicsFixture {};

// Three unit boxes along +x at 2, 5 and 8, on layers 0, 1 and 2.
struct RayCase {
    const char* name;
    std::uint32_t mask;
    float maxDistance;
    const char* expected;  // nullptr: no hit
    float distance;
};

TEST_F(PhysicsQueryTest, RayHitsTheNearestBoxOnItsMask) {
    Box("near", {2.f, 0.f, 0.f}, glm::vec3(1.f), 0);
    Box("middle", {5.f, 0.f, 0.f}, glm::vec3(1.f), 1);
    Box("far", {8.f, 0.f, 0.f}, glm::vec3(1.f), 2);
    const RayCase cases[] = {
        {"every layer", engine::PhysicsWorld::AllLayers, 100.f, "near", 1.5f},
        {"near masked out", Bit(1) | Bit(2), 100.f, "middle", 4.5f},
        {"only the far layer", Bit(2), 100.f, "far", 7.5f},
        {"no layer of a box", Bit(3), 100.f, nullptr, 0.f},
        {"too short for the middle", Bit(1), 4.f, nullptr, 0.f},
        {"infinite", Bit(2), std::numeric_limits<float>::infinity(), "far", 7.5f},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool found = physics.Raycast({0.f, 0.1f, 0.2f}, {3.f, 0.f, 0.f}, c.maxDistance, c.mask, hit);
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) {
            EXPECT_EQ(hit.collider, nullptr);
            continue;
        }
        EXPECT_EQ(hit.collider->GetGameObject().Name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_NEAR(hit.point.x, c.distance, 1e-4f);
        EXPECT_NEAR(hit.point.y, 0.1f, 1e-4f);
        EXPECT_NEAR(glm::length(hit.normal - glm::vec3(-1.f, 0.f, 0.f)), 0.f, 1e-4f);
    }
}

TEST_F(PhysicsQueryTest, EqualHitsGoToTheColliderCreatedFirst) {
    Collider& first = Box("first", {3.f, 0.f, 0.f}, glm::vec3(1.f));
    Box("second", {3.f, 0.f, 0.f}, glm::vec3(1.f));
    // Re-inserting the first puts it after the second in Bullet; the answer must not change.
    first.SetEnabled(false);
    first.SetEnabled(true);
    for (const glm::vec3& origin : {glm::vec3(0.f), glm::vec3(0.f, 0.3f, -0.2f)}) {
        RaycastHit hit;
        ASSERT_TRUE(physics.Raycast(origin, {1.f, 0.f, 0.f}, 10.f, engine::PhysicsWorld::AllLayers, hit));
        EXPECT_EQ(hit.collider, &first);
    }
    RaycastHit hit;
    ASSERT_TRUE(
        physics.Raycast({6.f, 0.f, 0.f}, {-1.f, 0.f, 0.f}, 10.f, engine::PhysicsWorld::AllLayers, hit));
    EXPECT_EQ(hit.collider, &first);
}

// A trigger box at x = 2 in front of a solid box at x = 5.
struct TriggerCase {
    const char* name;
    bool global;
    TriggerInteraction interaction;
    const char* expected;
};

TEST_F(PhysicsQueryTest, RaysHitTriggersAsAskedOrByTheGlobalSetting) {
    Box("volume", {2.f, 0.f, 0.f}, glm::vec3(1.f), 0, true);
    Box("wall", {5.f, 0.f, 0.f}, glm::vec3(1.f));
    EXPECT_TRUE(physics.QueriesHitTriggers());  // the default
    const TriggerCase cases[] = {
        {"global on", true, TriggerInteraction::UseGlobal, "volume"},
        {"global off", false, TriggerInteraction::UseGlobal, "wall"},
        {"ignored although global on", true, TriggerInteraction::Ignore, "wall"},
        {"collide although global off", false, TriggerInteraction::Collide, "volume"},
    };
    for (const TriggerCase& c : cases) {
        SCOPED_TRACE(c.name);
        physics.SetQueriesHitTriggers(c.global);
        RaycastHit hit;
        ASSERT_TRUE(physics.Raycast({0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, 10.f, engine::PhysicsWorld::AllLayers,
                                    hit, c.interaction));
        EXPECT_EQ(hit.collider->GetGameObject().Name(), c.expected);
        ASSERT_TRUE(physics.Linecast({0.f, 0.f, 0.f}, {9.f, 0.f, 0.f}, engine::PhysicsWorld::AllLayers, hit,
                                     c.interaction));
        EXPECT_EQ(hit.collider->GetGameObject().Name(), c.expected);
    }
}

TEST_F(PhysicsQueryTest, RayStartingInsideOrOnAShapeMissesIt) {
    Box("room", {0.f, 0.f, 0.f}, glm::vec3(4.f), 0, true);
    Box("crate", {0.f, 0.f, 0.f}, glm::vec3(1.f));
    Box("wall", {5.f, 0.f, 0.f}, glm::vec3(1.f));
    engine::CharacterController& boy = Character("boy", {-5.f, 0.f, 0.f});
    RaycastHit hit;
    // From inside both the room volume and the crate: only the wall beyond counts.
    ASSERT_TRUE(
        physics.Raycast({0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, 10.f, engine::PhysicsWorld::AllLayers, hit));
    EXPECT_EQ(hit.collider->GetGameObject().Name(), "wall");
    // From a face of the crate, into it: the crate is not hit.
    ASSERT_TRUE(physics.Raycast({-0.5f, 0.f, 0.f}, {1.f, 0.f, 0.f}, 10.f, engine::PhysicsWorld::AllLayers,
                                hit, TriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->GetGameObject().Name(), "wall");
    // A ceiling check from the character's feet straight up passes through its own capsule.
    EXPECT_FALSE(physics.Linecast(boy.GetTransform().Position(),
                                  boy.GetTransform().Position() + glm::vec3(0.f, 2.f, 0.f),
                                  engine::PhysicsWorld::AllLayers, hit));
}

TEST_F(PhysicsQueryTest, LinecastEndsAtItsEnd) {
    Box("wall", {5.f, 0.f, 0.f}, glm::vec3(1.f));
    RaycastHit hit;
    EXPECT_FALSE(physics.Linecast({0.f, 0.f, 0.f}, {4.4f, 0.f, 0.f}, engine::PhysicsWorld::AllLayers, hit));
    ASSERT_TRUE(physics.Linecast({0.f, 0.f, 0.f}, {4.6f, 0.f, 0.f}, engine::PhysicsWorld::AllLayers, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_FALSE(physics.Linecast({1.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, engine::PhysicsWorld::AllLayers, hit));
}

TEST_F(PhysicsQueryTest, QueriesFollowMovedDisabledAndScaledColliders) {
    engine::BoxCollider& crate = Box("crate", {3.f, 0.f, 0.f}, glm::vec3(1.f));
    RaycastHit hit;
    const auto castX = [&] {
        return physics.Raycast({0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, 20.f, engine::PhysicsWorld::AllLayers, hit);
    };
    ASSERT_TRUE(castX());
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);

    crate.GetTransform().SetPosition({6.f, 0.f, 0.f});
    Frames(1);  // the physics phase picks up the move
    ASSERT_TRUE(castX());
    EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);

    crate.GetTransform().SetLocalScale({4.f, 1.f, 1.f});
    physics.SyncTransforms();
    ASSERT_TRUE(castX());
    EXPECT_NEAR(hit.distance, 4.f, 1e-4f);

    crate.SetSize({2.f, 1.f, 1.f});  // 8 m long after the scale: takes effect at once
    ASSERT_TRUE(castX());
    EXPECT_NEAR(hit.distance, 2.f, 1e-4f);

    crate.SetEnabled(false);
    EXPECT_FALSE(castX());
    crate.SetEnabled(true);
    crate.GetGameObject().SetActive(false);
    EXPECT_FALSE(castX());
    crate.GetGameObject().SetActive(true);
    EXPECT_TRUE(castX());
    EXPECT_EQ(physics.ColliderCount(), 1);
}

// A unit box whose object sits below a parent; each step changes the box only through its
// object's hierarchy or layer, and queries see the change after the next physics phase.
TEST_F(PhysicsQueryTest, QueriesFollowChangesMadeThroughParentsAndLayers) {
    engine::GameObject& parent = world.CreateGameObject("shelf");
    parent.GetTransform().SetPosition({3.f, 0.f, 0.f});
    engine::GameObject& object = world.CreateGameObject("crate", &parent.GetTransform());
    object.AddComponent<engine::BoxCollider>();
    engine::GameObject& other = world.CreateGameObject("cart");
    other.GetTransform().SetPosition({10.f, 0.f, 0.f});
    Frames(1);

    struct Step {
        const char* name;
        std::function<void()> change;
        float distance;  // along +x from the origin on layer 0; negative: no hit
    };
    engine::Transform& shelf = parent.GetTransform();
    engine::Transform& box = object.GetTransform();
    engine::Transform& cart = other.GetTransform();
    const Step steps[] = {
        {"as placed", [] {}, 2.5f},
        {"parent moved", [&] { shelf.SetPosition(glm::vec3(5.f, 0.f, 0.f)); }, 4.5f},
        {"parent scaled", [&] { shelf.SetLocalScale(glm::vec3(3.f, 1.f, 1.f)); }, 3.5f},
        {"parent turned", [&] { shelf.SetEulerAngles(glm::vec3(0.f, 90.f, 0.f)); }, 4.5f},
        {"re-parented", [&] { box.SetParent(&cart, false); }, 9.5f},
        {"layer set", [&] { object.SetLayer(3); }, -1.f},
        {"layer set back", [&] { object.SetLayer(0); }, 9.5f},
        {"new parent moved", [&] { cart.Translate(glm::vec3(-2.f, 0.f, 0.f)); }, 7.5f},
        // Then each setter of the box's own transform.
        {"local position", [&] { box.SetLocalPosition(glm::vec3(1.f, 0.f, 0.f)); }, 8.5f},
        {"local scale", [&] { box.SetLocalScale(glm::vec3(3.f, 1.f, 1.f)); }, 7.5f},
        {"rotated", [&] { box.Rotate(glm::vec3(0.f, 90.f, 0.f)); }, 8.5f},
        {"local rotation", [&] { box.SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f)); }, 7.5f},
        {"local Euler angles", [&] { box.SetLocalEulerAngles(glm::vec3(0.f, 90.f, 0.f)); }, 8.5f},
        {"looking along z", [&] { box.LookAt(box.Position() + glm::vec3(0.f, 0.f, 1.f)); }, 7.5f},
        {"position", [&] { box.SetPosition(glm::vec3(12.f, 0.f, 0.f)); }, 10.5f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        Frames(1);
        RaycastHit hit;
        const bool found = physics.Raycast({0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, 20.f, Bit(0), hit);
        ASSERT_EQ(found, step.distance >= 0.f);
        if (found) {
            EXPECT_NEAR(hit.distance, step.distance, 1e-4f);
        }
    }
}

// Five unit boxes along +x at 2, 4, 6, 8 and 10, taken out one by one in each order; after each,
// rays, overlaps and the count see exactly the boxes left.
TEST_F(PhysicsQueryTest, RemovingCollidersInAnyOrderKeepsQueriesRight) {
    struct Case {
        const char* name;
        std::array<int, 5> order;
        bool disable;  // switch off instead of destroying
    };
    const Case cases[] = {
        {"first to last", {0, 1, 2, 3, 4}, false}, {"last to first", {4, 3, 2, 1, 0}, false},
        {"middle out", {2, 1, 3, 0, 4}, false},    {"interleaved", {1, 3, 0, 4, 2}, false},
        {"switched off", {3, 0, 4, 2, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<engine::BoxCollider*> boxes;
        for (int i = 0; i < 5; ++i) {
            boxes.push_back(&Box("box" + std::to_string(i), {2.f + 2.f * static_cast<float>(i), 0.f, 0.f},
                                 glm::vec3(1.f)));
        }
        std::array<bool, 5> left{true, true, true, true, true};
        for (int removed : c.order) {
            if (c.disable) {
                boxes[removed]->SetEnabled(false);
            } else {
                world.Destroy(boxes[removed]->GetGameObject());
                boxes[removed] = nullptr;  // gone at the end of the frame
            }
            left[removed] = false;
            Frames(1);

            std::vector<std::string> expected;
            for (int i = 0; i < 5; ++i) {
                if (left[i]) {
                    expected.push_back("box" + std::to_string(i));
                }
            }
            EXPECT_EQ(physics.ColliderCount(), static_cast<int>(expected.size()));
            RaycastHit hit;
            const bool found =
                physics.Raycast({0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, 20.f, engine::PhysicsWorld::AllLayers, hit);
            ASSERT_EQ(found, !expected.empty());
            if (found) {
                EXPECT_EQ(hit.collider->GetGameObject().Name(), expected.front());
            }
            std::array<Collider*, 8> overlaps{};
            const int count =
                physics.OverlapSphere({6.f, 0.f, 0.f}, 4.2f, engine::PhysicsWorld::AllLayers, overlaps);
            std::vector<std::string> names;
            for (int i = 0; i < count; ++i) {
                names.push_back(overlaps[i]->GetGameObject().Name());
            }
            EXPECT_EQ(names, expected);
        }
        for (engine::BoxCollider* box : boxes) {
            if (box != nullptr) {
                world.Destroy(box->GetGameObject());
            }
        }
        Frames(1);
    }
}

TEST_F(PhysicsQueryTest, RaysHitRotatedBoxesSpheresAndCapsules) {
    engine::BoxCollider& diamond = Box("diamond", {0.f, 0.f, 5.f}, glm::vec3(1.f));
    diamond.GetTransform().SetEulerAngles({0.f, 45.f, 0.f});
    auto& ball = world.CreateGameObject("ball").AddComponent<engine::SphereCollider>();
    ball.GetTransform().SetPosition({5.f, 0.f, 0.f});
    ball.SetRadius(1.f);
    auto& pillar = world.CreateGameObject("pillar").AddComponent<engine::CapsuleCollider>();
    pillar.GetTransform().SetPosition({-5.f, 0.f, 0.f});
    pillar.SetRadius(0.5f);
    pillar.SetHeight(3.f);
    pillar.GetTransform().SetEulerAngles({0.f, 0.f, 90.f});  // lying along x
    physics.SyncTransforms();

    RaycastHit hit;
    ASSERT_TRUE(
        physics.Raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, 10.f, engine::PhysicsWorld::AllLayers, hit));
    EXPECT_NEAR(hit.distance, 5.f - std::sqrt(0.5f), 1e-4f);
    ASSERT_TRUE(
        physics.Raycast({0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, 10.f, engine::PhysicsWorld::AllLayers, hit));
    EXPECT_NEAR(hit.distance, 4.f, 1e-4f);
    ASSERT_TRUE(
        physics.Raycast({0.f, 0.f, 0.f}, {-1.f, 0.f, 0.f}, 10.f, engine::PhysicsWorld::AllLayers, hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    EXPECT_EQ(hit.collider, &pillar);
}

TEST_F(PhysicsQueryTest, SphereOverlapFindsSolidsInCreationOrderAndIgnoresTriggers) {
    Box("floor", {0.f, -0.5f, 0.f}, {10.f, 1.f, 10.f});
    Box("room", {0.f, 0.f, 0.f}, glm::vec3(6.f), 0, true);
    Box("crate", {0.9f, 0.5f, 0.f}, glm::vec3(1.f));
    Box("faraway", {5.f, 0.5f, 0.f}, glm::vec3(1.f));
    Box("wall on layer 4", {-0.9f, 0.5f, 0.f}, glm::vec3(1.f), 4);

    std::array<Collider*, 8> found{};
    const auto names = [&](int count) {
        std::vector<std::string> result;
        for (int i = 0; i < count; ++i) {
            result.push_back(found[i]->GetGameObject().Name());
        }
        return result;
    };
    const glm::vec3 center{0.f, 0.3f, 0.f};
    int count = physics.OverlapSphere(center, 0.5f, engine::PhysicsWorld::AllLayers, found);
    EXPECT_EQ(names(count), (std::vector<std::string>{"floor", "crate", "wall on layer 4"}));
    count = physics.OverlapSphere(center, 0.5f, Bit(0), found);
    EXPECT_EQ(names(count), (std::vector<std::string>{"floor", "crate"}));
    count = physics.OverlapSphere(center, 0.5f, engine::PhysicsWorld::AllLayers, found,
                                  TriggerInteraction::Collide);
    EXPECT_EQ(names(count), (std::vector<std::string>{"floor", "room", "crate", "wall on layer 4"}));
    // More overlaps than room: the first-created are kept.
    count = physics.OverlapSphere(center, 0.5f, engine::PhysicsWorld::AllLayers, std::span(found).first(2));
    EXPECT_EQ(names(count), (std::vector<std::string>{"floor", "crate"}));

    // Touching is not overlapping: the sphere's bottom rests exactly on the floor.
    EXPECT_FALSE(physics.CheckSphere({0.f, 2.5f, -3.f}, 0.5f, Bit(0)));
    EXPECT_FALSE(physics.CheckSphere({0.f, 0.5f, -3.f}, 0.5f, Bit(0)));
    EXPECT_TRUE(physics.CheckSphere({0.f, 0.49f, -3.f}, 0.5f, Bit(0)));
    // The room volume alone never counts as ground.
    EXPECT_FALSE(physics.CheckSphere({0.f, 2.f, -2.f}, 0.5f, engine::PhysicsWorld::AllLayers));
}

TEST_F(PhysicsQueryTest, InvalidQueriesAreLoggedAndFindNothing) {
    Box("wall", {5.f, 0.f, 0.f}, glm::vec3(1.f));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    RaycastHit hit;
    std::array<Collider*, 2> found{};
    const std::size_t errorsBefore = world.Log().ErrorCount();
    EXPECT_FALSE(
        physics.Raycast({nan, 0.f, 0.f}, {1.f, 0.f, 0.f}, 10.f, engine::PhysicsWorld::AllLayers, hit));
    EXPECT_FALSE(
        physics.Raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, 10.f, engine::PhysicsWorld::AllLayers, hit));
    EXPECT_FALSE(
        physics.Raycast({0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, -1.f, engine::PhysicsWorld::AllLayers, hit));
    EXPECT_EQ(physics.OverlapSphere({5.f, 0.f, 0.f}, -1.f, engine::PhysicsWorld::AllLayers, found), 0);
    EXPECT_FALSE(physics.CheckSphere({5.f, nan, 0.f}, 1.f, engine::PhysicsWorld::AllLayers));
    EXPECT_EQ(world.Log().ErrorCount(), errorsBefore + 5);
    EXPECT_EQ(hit.collider, nullptr);
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

TEST(PhysicsWorldSetupTest, AColliderWithoutPhysicsWorldIsReportedOnceAndJoinsALaterOne) {
    engine::TypeRegistry types;
    engine::World world(types, 1);
    engine::GameObject& object = world.CreateGameObject("crate");
    object.GetTransform().SetPosition({3.f, 0.f, 0.f});
    auto& crate = object.AddComponent<engine::BoxCollider>();
    crate.SetEnabled(false);
    crate.SetEnabled(true);
    EXPECT_EQ(world.Log().ErrorCount(), 1u);
    EXPECT_FALSE(crate.IsInWorld());

    auto& physics = world.AddModule<engine::PhysicsWorld>(world);
    EXPECT_TRUE(crate.IsInWorld());
    engine::RaycastHit hit;
    ASSERT_TRUE(
        physics.Raycast({0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, 10.f, engine::PhysicsWorld::AllLayers, hit));
    EXPECT_EQ(hit.collider, &crate);
}

}  // namespace
}  // namespace physics_test

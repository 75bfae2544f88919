#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeRegistry.h"

namespace navigation_test {

/// A world with navigation and physics; helpers place marked boxes and agents. Frames of 1/60 s.
class NavigationFixture : public ::testing::Test {
protected:
    static constexpr float Frame = 1.f / 60.f;

    NavigationFixture() {
        engine::RegisterPhysicsTypes(types);
        engine::RegisterNavigationTypes(types);
    }

    engine::BoxCollider& Box(const std::string& name, glm::vec3 center, glm::vec3 size,
                             engine::NavigationArea area) {
        engine::GameObject& object = world.CreateGameObject(name);
        object.GetTransform().SetPosition(center);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        box.SetNavigation(area);
        return box;
    }

    /// A floor 20 x 10 with its top at y = 0, split at x = 0 by a wall with a 1.5 m doorway at
    /// z in [2, 3.5], and an island floor at x in [15, 20] out of reach.
    void House() {
        using engine::NavigationArea;
        Box("Floor", {0.f, -0.1f, 0.f}, {20.f, 0.2f, 10.f}, NavigationArea::Walkable);
        Box("Wall", {0.f, 1.25f, -1.5f}, {0.2f, 2.5f, 7.f}, NavigationArea::Obstacle);
        Box("WallEnd", {0.f, 1.25f, 4.25f}, {0.2f, 2.5f, 1.5f}, NavigationArea::Obstacle);
        Box("Island", {17.5f, -0.1f, 0.f}, {5.f, 0.2f, 5.f}, NavigationArea::Walkable);
    }

    engine::NavMeshAgent& Agent(const std::string& name, glm::vec3 position) {
        engine::GameObject& object = world.CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<engine::NavMeshAgent>();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(Frame);
        }
    }

    /// Steps until `done` holds or `seconds` pass; returns whether it held.
    template <class F>
    bool RunUntil(float seconds, F&& done) {
        for (float time = 0.f; time < seconds; time += Frame) {
            if (done()) {
                return true;
            }
            world.Step(Frame);
        }
        return done();
    }

    [[nodiscard]] int LinesWith(std::string_view text) {
        int count = 0;
        for (const std::string& line : world.GetTrace().Lines()) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    engine::TypeRegistry types;
    engine::World world{types, 5};
    engine::NavigationSystem& navigation = world.AddModule<engine::NavigationSystem>(world);
    engine::PhysicsWorld& physics = world.AddModule<engine::PhysicsWorld>(world);
};

}  // namespace navigation_test

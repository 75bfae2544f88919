#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "support/HookRecorder.h"

namespace physics_test {

/// Writes "<object>.Enter(<other object>)" / "<object>.Exit(<other object>)" to the trace.
class TriggerRecorder final : public engine::Component {
protected:
    void OnTriggerEnter(engine::Collider& other) override { Record("Enter", other); }
    void OnTriggerExit(engine::Collider& other) override { Record("Exit", other); }

private:
    void Record(const char* hook, engine::Collider& other) {
        GetWorld().GetTrace().Emit(
            "hook", GetGameObject().Name() + "." + hook + "(" + other.GetGameObject().Name() + ")");
    }
};

/// A world with a PhysicsWorld; helpers place colliders by world position. Frames of 1/60 s.
class PhysicsFixture : public ::testing::Test {
protected:
    static constexpr float Frame = 1.f / 60.f;

    PhysicsFixture() { engine::RegisterPhysicsTypes(types); }

    engine::BoxCollider& Box(const std::string& name, glm::vec3 position, glm::vec3 size, int layer = 0,
                             bool trigger = false) {
        engine::GameObject& object = world.CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        object.SetLayer(layer);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        return box;
    }

    /// A character standing with its feet at `feet`: the capsule's centre is half its height up.
    engine::CharacterController& Character(const std::string& name, glm::vec3 feet, float height = 2.f,
                                           float radius = 0.5f) {
        engine::GameObject& object = world.CreateGameObject(name);
        object.GetTransform().SetPosition(feet);
        auto& character = object.AddComponent<engine::CharacterController>();
        character.SetHeight(height);
        character.SetRadius(radius);
        character.SetCenter({0.f, height / 2.f, 0.f});
        return character;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(Frame);
        }
    }

    std::vector<std::string> Hooks() { return testing_support::HookLines(world); }

    engine::TypeRegistry types;
    engine::World world{types, 7};
    engine::PhysicsWorld& physics = world.AddModule<engine::PhysicsWorld>(world);
};

}  // namespace physics_test

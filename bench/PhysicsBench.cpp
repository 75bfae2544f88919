#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

constexpr int BoxCount = 1000;
constexpr int QueryCount = 256;  // precomputed queries cycled through

/// A 40 m x 40 m room: floor, four walls and 995 crates of assorted sizes scattered over it.
struct Room {
    Room() {
        physics.SetQueriesHitTriggers(false);
        Add({0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f});
        Add({20.f, 2.f, 0.f}, {0.2f, 4.f, 40.f});
        Add({-20.f, 2.f, 0.f}, {0.2f, 4.f, 40.f});
        Add({0.f, 2.f, 20.f}, {40.f, 4.f, 0.2f});
        Add({0.f, 2.f, -20.f}, {40.f, 4.f, 0.2f});
        engine::Random random(11);
        while (boxes < BoxCount) {
            const glm::vec3 size{random.Range(0.2f, 1.5f), random.Range(0.2f, 2.f), random.Range(0.2f, 1.5f)};
            Add({random.Range(-19.f, 19.f), size.y / 2.f, random.Range(-19.f, 19.f)}, size);
        }
        world.Step(1.f / 60.f);
        for (int i = 0; i < QueryCount; ++i) {
            origins.push_back(
                {random.Range(-19.f, 19.f), random.Range(0.2f, 2.f), random.Range(-19.f, 19.f)});
            directions.push_back(
                {random.Range(-1.f, 1.f), random.Range(-0.2f, 0.2f), random.Range(-1.f, 1.f)});
        }
    }

    void Add(glm::vec3 position, glm::vec3 size) {
        engine::GameObject& object = world.CreateGameObject("box");
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>().SetSize(size);
        ++boxes;
    }

    engine::TypeRegistry types;
    engine::World world{types, 1};
    engine::PhysicsWorld& physics = world.AddModule<engine::PhysicsWorld>(world);
    int boxes = 0;
    std::vector<glm::vec3> origins;
    std::vector<glm::vec3> directions;
};

// An interaction ray: the first box within 5 m.
void BM_PhysicsRaycast(benchmark::State& state) {
    Room room;
    const float distance = static_cast<float>(state.range(0));
    int i = 0;
    for (auto _ : state) {
        engine::RaycastHit hit;
        benchmark::DoNotOptimize(room.physics.Raycast(room.origins[i], room.directions[i], distance,
                                                      engine::PhysicsWorld::AllLayers, hit));
        i = (i + 1) % QueryCount;
    }
}
BENCHMARK(BM_PhysicsRaycast)->Arg(5)->Arg(50);

// A ground check: does a 0.5 m sphere overlap anything.
void BM_PhysicsCheckSphere(benchmark::State& state) {
    Room room;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            room.physics.CheckSphere(room.origins[i], 0.5f, engine::PhysicsWorld::AllLayers));
        i = (i + 1) % QueryCount;
    }
}
BENCHMARK(BM_PhysicsCheckSphere);

// Every collider a 2 m sphere overlaps, into a caller buffer.
void BM_PhysicsOverlapSphere(benchmark::State& state) {
    Room room;
    std::array<engine::Collider*, 64> found{};
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            room.physics.OverlapSphere(room.origins[i], 2.f, engine::PhysicsWorld::AllLayers, found));
        i = (i + 1) % QueryCount;
    }
}
BENCHMARK(BM_PhysicsOverlapSphere);

// The physics phase with nothing moving: the pose sync of 1 000 static boxes.
void BM_PhysicsPhaseStatic(benchmark::State& state) {
    Room room;
    for (auto _ : state) {
        room.physics.OnPhysicsPhase();
    }
    state.SetItemsProcessed(state.iterations() * BoxCount);
}
BENCHMARK(BM_PhysicsPhaseStatic);

// One character walking through the crates, one move per iteration.
void BM_PhysicsCharacterMove(benchmark::State& state) {
    Room room;
    engine::GameObject& object = room.world.CreateGameObject("walker");
    auto& walker = object.AddComponent<engine::CharacterController>();
    walker.SetCenter({0.f, 1.f, 0.f});
    int i = 0;
    for (auto _ : state) {
        const glm::vec3 direction = room.directions[i];
        walker.Move(glm::vec3(direction.x, -0.5f, direction.z) * 0.1f);
        i = (i + 1) % QueryCount;
    }
}
BENCHMARK(BM_PhysicsCharacterMove);

}  // namespace

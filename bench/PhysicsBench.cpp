#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <memory>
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

// Scaling: N colliders (100, 1 000, 10 000), each measured beside raw Bullet doing the same work
// in the same run. A floor, then crates on a 1.5 m grid around a 10 m clearing at the origin, so
// the neighbourhood of the clearing is the same at every size.

/// Seconds of CPU time this thread has used: load and unload are timed on it, so other work on a
/// busy machine does not count.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

struct Crate {
    glm::vec3 position;
    glm::vec3 size;
};

constexpr float FloorHalf = 0.5f;  // metres: half the floor's thickness, its top at y = 0
constexpr float FrameTime = 1.f / 60.f;

/// The floor (first) and `count - 1` crates.
std::vector<Crate> Layout(int count) {
    std::vector<Crate> crates;
    crates.reserve(static_cast<std::size_t>(count));
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))) + 8;
    const float extent = 1.5f * static_cast<float>(side);
    crates.push_back({{0.f, -FloorHalf, 0.f}, {extent, 2.f * FloorHalf, extent}});
    engine::Random random(11);
    for (int ring = 0; static_cast<int>(crates.size()) < count; ++ring) {
        // Square rings outward from the clearing keep the layout of a smaller size inside a larger one.
        for (int i = -ring; i <= ring && static_cast<int>(crates.size()) < count; ++i) {
            for (int j = -ring; j <= ring && static_cast<int>(crates.size()) < count; ++j) {
                if (std::max(std::abs(i), std::abs(j)) != ring) {
                    continue;
                }
                const glm::vec3 at{1.5f * static_cast<float>(i), 0.f, 1.5f * static_cast<float>(j)};
                if (glm::length(at) < 5.f) {
                    continue;
                }
                const glm::vec3 size{random.Range(0.3f, 1.f), random.Range(0.3f, 2.f),
                                     random.Range(0.3f, 1.f)};
                crates.push_back({{at.x, size.y / 2.f, at.z}, size});
            }
        }
    }
    return crates;
}

/// The motion of the walker in frame `frame`: a slow circle in the clearing, pressing on the floor.
glm::vec3 Walk(int frame) {
    const float angle = 0.02f * static_cast<float>(frame);
    return glm::vec3(std::cos(angle), -0.3f, std::sin(angle)) * 0.05f;
}

/// The engine side: a world with a PhysicsWorld and the layout as box colliders.
struct EngineScene {
    EngineScene() { physics.SetQueriesHitTriggers(false); }

    void Load(const std::vector<Crate>& crates) {
        for (const Crate& crate : crates) {
            engine::GameObject& object = world.CreateGameObject("crate");
            object.GetTransform().SetPosition(crate.position);
            object.AddComponent<engine::BoxCollider>().SetSize(crate.size);
        }
        world.Step(FrameTime);
        // The first query puts the new colliders into the broadphase: part of the load.
        benchmark::DoNotOptimize(physics.CheckSphere({0.f, 1.f, 0.f}, 0.1f, engine::PhysicsWorld::AllLayers));
    }

    void Unload() {
        for (const auto& object : world.Objects()) {
            world.Destroy(*object);
        }
        world.Step(FrameTime);
    }

    engine::CharacterController& AddWalker() {
        engine::GameObject& object = world.CreateGameObject("walker");
        auto& walker = object.AddComponent<engine::CharacterController>();
        walker.SetCenter({0.f, 1.f, 0.f});
        return walker;
    }

    engine::TypeRegistry types;
    engine::World world{types, 1};
    engine::PhysicsWorld& physics = world.AddModule<engine::PhysicsWorld>(world);
};

/// Spreads indices over 64 bits, as the engine scrambles ids before a batch joins the broadphase.
std::uint64_t Scramble(std::uint64_t index) {
    index ^= index >> 30;
    index *= 0xBF58476D1CE4E5B9ull;
    index ^= index >> 27;
    index *= 0x94D049BB133111EBull;
    index ^= index >> 31;
    return index;
}

/// The raw side: a Bullet collision world set up as the engine's (a dynamic AABB tree, every
/// object with an empty collision mask so no pairs are ever looked for, queries filtering for
/// themselves).
struct RawScene {
    /// Accepts every object: the masks are empty, so Bullet's own filter would refuse them all.
    struct ClosestSweep final : btCollisionWorld::ClosestConvexResultCallback {
        ClosestSweep(const btVector3& from, const btVector3& to, const btCollisionObject* self)
            : ClosestConvexResultCallback(from, to), ignore(self) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return proxy->m_clientObject != ignore;
        }
        const btCollisionObject* ignore;
    };
    struct Contacts final : btCollisionWorld::ContactResultCallback {
        bool needsCollision(btBroadphaseProxy* /*proxy*/) const override { return true; }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            deepest = std::min(deepest, point.getDistance());
            return 0.f;
        }
        float deepest = 0.f;
    };

    /// How the objects go into the tree.
    enum class Order {
        Scrambled,  // as the engine: a scrambled order, then the tree built top-down
        Creation,   // one by one in creation order, as a plain Bullet program does
    };

    RawScene() : dispatcher(&configuration), world(&dispatcher, &broadphase, &configuration) {
        broadphase.m_deferedcollide = true;
    }
    ~RawScene() { Unload(); }

    void Load(const std::vector<Crate>& crates, Order order = Order::Scrambled) {
        for (const Crate& crate : crates) {
            auto shape = std::make_unique<btBoxShape>(
                btVector3(crate.size.x / 2.f, crate.size.y / 2.f, crate.size.z / 2.f));
            shape->setMargin(1e-3f);
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(shape.get());
            object->setWorldTransform(btTransform(btQuaternion::getIdentity(),
                                                  {crate.position.x, crate.position.y, crate.position.z}));
            shapes.push_back(std::move(shape));
            objects.push_back(std::move(object));
        }
        std::vector<std::size_t> sequence(objects.size());
        for (std::size_t i = 0; i < sequence.size(); ++i) {
            sequence[i] = i;
        }
        if (order == Order::Scrambled) {
            std::sort(sequence.begin(), sequence.end(),
                      [](std::size_t a, std::size_t b) { return Scramble(a) < Scramble(b); });
        }
        for (std::size_t i : sequence) {
            world.addCollisionObject(objects[i].get(), btBroadphaseProxy::DefaultFilter, 0);
        }
        if (order == Order::Scrambled) {
            broadphase.m_sets[0].optimizeTopDown(8);
        }
    }

    void Unload() {
        for (auto& object : objects) {
            world.removeCollisionObject(object.get());
        }
        objects.clear();
        shapes.clear();
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btCollisionWorld world;
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
};

/// Times `timed` once per iteration, after an untimed `setup` on a fresh scene, and reports the
/// time per collider.
template <class Scene, class Setup, class Timed>
void TimePerCollider(benchmark::State& state, Setup setup, Timed timed) {
    const auto count = static_cast<int>(state.range(0));
    const std::vector<Crate> crates = Layout(count);
    double seconds = 0.;
    for (auto _ : state) {
        Scene scene;
        setup(scene, crates);
        const double start = ThreadSeconds();
        timed(scene, crates);
        const double elapsed = ThreadSeconds() - start;
        state.SetIterationTime(elapsed);
        seconds += elapsed;
    }
    state.counters["ns_per_collider"] =
        seconds * 1e9 / (static_cast<double>(state.iterations()) * static_cast<double>(count));
}

constexpr auto Nothing = [](auto& /*scene*/, const std::vector<Crate>& /*crates*/) {};
constexpr auto LoadAll = [](auto& scene, const std::vector<Crate>& crates) { scene.Load(crates); };
constexpr auto UnloadAll = [](auto& scene, const std::vector<Crate>& /*crates*/) { scene.Unload(); };

void Sizes(benchmark::internal::Benchmark* bench) {
    bench->Arg(100)->Arg(1000)->Arg(10000);
}
void TimedSizes(benchmark::internal::Benchmark* bench) {
    Sizes(bench);
    bench->UseManualTime()->Unit(benchmark::kMicrosecond);
}

// Loading N box colliders: objects, colliders and the first frame.
void BM_PhysicsLoad(benchmark::State& state) {
    TimePerCollider<EngineScene>(state, Nothing, LoadAll);
}
BENCHMARK(BM_PhysicsLoad)->Apply(TimedSizes);

void BM_RawBulletLoad(benchmark::State& state) {
    TimePerCollider<RawScene>(state, Nothing, LoadAll);
}
BENCHMARK(BM_RawBulletLoad)->Apply(TimedSizes);

// For reference: a plain Bullet program adding them in creation order, which is spatially sorted;
// the tree then degenerates and each insertion costs more the more there are.
void BM_RawBulletLoadInCreationOrder(benchmark::State& state) {
    TimePerCollider<RawScene>(state, Nothing, [](RawScene& scene, const std::vector<Crate>& crates) {
        scene.Load(crates, RawScene::Order::Creation);
    });
}
BENCHMARK(BM_RawBulletLoadInCreationOrder)->Apply(TimedSizes);

// Unloading them again in creation order, as a scene unload does: the destroys and the frame
// that carries them out.
void BM_PhysicsUnload(benchmark::State& state) {
    TimePerCollider<EngineScene>(state, LoadAll, UnloadAll);
}
BENCHMARK(BM_PhysicsUnload)->Apply(TimedSizes);

void BM_RawBulletUnload(benchmark::State& state) {
    TimePerCollider<RawScene>(state, LoadAll, UnloadAll);
}
BENCHMARK(BM_RawBulletUnload)->Apply(TimedSizes);

// The physics phase with N static colliders and nothing moving. Bullet's side is its broadphase
// upkeep, the least a Bullet program does per frame.
void BM_PhysicsPhaseStatic(benchmark::State& state) {
    EngineScene scene;
    scene.Load(Layout(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        scene.physics.OnPhysicsPhase();
    }
}
BENCHMARK(BM_PhysicsPhaseStatic)->Apply(Sizes);

void BM_RawBulletPhaseStatic(benchmark::State& state) {
    RawScene scene;
    scene.Load(Layout(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        scene.broadphase.calculateOverlappingPairs(&scene.dispatcher);
    }
}
BENCHMARK(BM_RawBulletPhaseStatic)->Apply(Sizes);

// A frame's physics with N static colliders and one character walking in the clearing: its move
// (collide-and-slide on the floor), then the physics phase.
void BM_PhysicsFrameOneMover(benchmark::State& state) {
    EngineScene scene;
    scene.Load(Layout(static_cast<int>(state.range(0))));
    engine::CharacterController& walker = scene.AddWalker();
    scene.world.Step(FrameTime);
    int frame = 0;
    for (auto _ : state) {
        walker.Move(Walk(frame++));
        scene.physics.OnPhysicsPhase();
    }
}
BENCHMARK(BM_PhysicsFrameOneMover)->Apply(Sizes);

// The same with Bullet alone: the capsule's contact test, a sweep along the motion and one along
// what is left after the floor stops it, and its new box in the broadphase.
void BM_RawBulletFrameOneMover(benchmark::State& state) {
    RawScene scene;
    scene.Load(Layout(static_cast<int>(state.range(0))));
    btCapsuleShape capsule(0.5f, 1.f);
    btCapsuleShape shell(0.58f, 1.f);
    btCollisionObject walker;
    walker.setCollisionShape(&capsule);
    btVector3 center(0.f, 1.05f, 0.f);
    walker.setWorldTransform(btTransform(btQuaternion::getIdentity(), center));
    scene.world.addCollisionObject(&walker, btBroadphaseProxy::DefaultFilter, 0);
    int frame = 0;
    for (auto _ : state) {
        RawScene::Contacts contacts;
        scene.world.contactTest(&walker, contacts);
        const glm::vec3 motion = Walk(frame++);
        btVector3 rest(motion.x, motion.y, motion.z);
        for (int slide = 0; slide < 2; ++slide) {
            const btTransform from(btQuaternion::getIdentity(), center);
            const btTransform to(btQuaternion::getIdentity(), center + rest);
            RawScene::ClosestSweep sweep(from.getOrigin(), to.getOrigin(), &walker);
            scene.world.convexSweepTest(&shell, from, to, sweep, 0.f);
            if (!sweep.hasHit()) {
                center += rest;
                break;
            }
            center += rest * std::max(0.f, sweep.m_closestHitFraction - 1e-3f);
            rest *= 1.f - sweep.m_closestHitFraction;
            rest -= sweep.m_hitNormalWorld * rest.dot(sweep.m_hitNormalWorld);
        }
        walker.setWorldTransform(btTransform(btQuaternion::getIdentity(), center));
        scene.world.updateSingleAabb(&walker);
    }
    scene.world.removeCollisionObject(&walker);
}
BENCHMARK(BM_RawBulletFrameOneMover)->Apply(Sizes);

}  // namespace

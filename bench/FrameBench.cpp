#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

// Per-frame work of one component. Turning costs about as much as a typical game update; sliding
// costs next to nothing, so the frame's own cost per component shows.
struct Turn {
    static void Apply(engine::Transform& transform, float deltaTime) {
        transform.Rotate({0.f, 90.f * deltaTime, 0.f});
    }
};
struct Slide {
    static void Apply(engine::Transform& transform, float deltaTime) {
        transform.SetLocalPosition(transform.LocalPosition() + glm::vec3(0.f, 0.f, 2.f * deltaTime));
    }
};

// The components sit where a level puts them: under a root, in groups of ten.
constexpr int GroupSize = 10;

// `equip` runs on each worker object as soon as it exists, so each object and what it is given
// lie side by side in memory as they would in a loaded level.
template <class F>
void MakeLevel(engine::World& world, int count, F&& equip) {
    engine::Transform& root = world.CreateGameObject("level").GetTransform();
    engine::Transform* group = nullptr;
    for (int i = 0; i < count; ++i) {
        if (i % GroupSize == 0) {
            group = &world.CreateGameObject("group", &root).GetTransform();
        }
        equip(world.CreateGameObject("worker", group));
    }
}

template <class Work>
class Worker final : public engine::Component {
protected:
    void Update() override { Work::Apply(GetTransform(), GetWorld().Time().DeltaTime()); }
};

// One world frame with `count` updating components, one per object.
template <class Work>
void BM_WorldFrame(benchmark::State& state) {
    engine::TypeRegistry types;
    engine::World world(types, 1);
    const auto count = static_cast<int>(state.range(0));
    MakeLevel(world, count, [](engine::GameObject& object) { object.AddComponent<Worker<Work>>(); });
    world.Step(1.f / 60.f);  // starts
    for (auto _ : state) {
        world.Step(1.f / 60.f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// The yardstick for BM_WorldFrame: the same clock and the same work on the same kind of objects,
// each worker its own heap object called through a virtual function, and nothing else.
class PlainUpdater {
public:
    PlainUpdater() = default;
    PlainUpdater(const PlainUpdater&) = delete;
    PlainUpdater& operator=(const PlainUpdater&) = delete;
    virtual ~PlainUpdater() = default;
    virtual void Update() = 0;
};

template <class Work>
class PlainWorker final : public PlainUpdater {
public:
    PlainWorker(engine::GameObject& object, const engine::GameTime& time) : _object(object), _time(time) {}
    void Update() override { Work::Apply(_object.GetTransform(), _time.DeltaTime()); }

private:
    engine::GameObject& _object;
    const engine::GameTime& _time;
};

template <class Work>
void BM_PlainFrame(benchmark::State& state) {
    engine::TypeRegistry types;
    engine::World world(types, 1);  // holds the objects; never stepped
    engine::GameTime time;
    const auto count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<PlainUpdater>> workers;
    MakeLevel(world, count, [&](engine::GameObject& object) {
        workers.push_back(std::make_unique<PlainWorker<Work>>(object, time));
    });
    for (auto _ : state) {
        time.Advance(1.f / 60.f);
        for (const auto& worker : workers) {
            worker->Update();
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK_TEMPLATE(BM_WorldFrame, Turn)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK_TEMPLATE(BM_PlainFrame, Turn)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK_TEMPLATE(BM_WorldFrame, Slide)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK_TEMPLATE(BM_PlainFrame, Slide)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

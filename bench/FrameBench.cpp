#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

// A component with a little per-frame work, so the loop's own cost is what varies.
class Spinner final : public engine::Component {
protected:
    void Update() override { GetTransform().Rotate({0.f, 90.f * GetWorld().Time().DeltaTime(), 0.f}); }
};

// Frame step cost per active component: objects with one updating component each.
void BM_FrameStep(benchmark::State& state) {
    engine::TypeRegistry types;
    engine::World world(types, 1);
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        world.CreateGameObject("spinner").AddComponent<Spinner>();
    }
    world.Step(1.f / 60.f);  // starts
    for (auto _ : state) {
        world.Step(1.f / 60.f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameStep)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

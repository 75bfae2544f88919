#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

// Far beyond any run: a wait or call of this length never falls due while measured.
constexpr float Never = 1.0e6f;

// A component with nothing to do per frame that sleeps: a long delayed call, long routines.
class Sleeper final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Sleeper>& type) { type.Method("Wake", &Sleeper::Wake); }
    void Wake() { ++wakes; }
    engine::Routine Sleep(bool realTime) {
        if (realTime) {
            co_await engine::WaitForSecondsRealtime{Never};
        } else {
            co_await engine::WaitForSeconds{Never};
        }
        ++wakes;
    }
    int wakes = 0;
};

struct SleeperWorld {
    SleeperWorld() { types.Register<Sleeper>("Sleeper"); }
    engine::TypeRegistry types;
    engine::World world{types, 1};

    Sleeper& Add() { return world.CreateGameObject("sleeper").AddComponent<Sleeper>(); }

    // Times whole frames once a first frame has started everything that can start.
    void TimeFrames(benchmark::State& state) {
        world.Step(1.f / 60.f);
        for (auto _ : state) {
            world.Step(1.f / 60.f);
        }
    }
};

// The yardstick of the waiting frames below: a frame of the same objects with nothing waiting.
void BM_IdleFrame(benchmark::State& state) {
    SleeperWorld level;
    for (int i = 0; i < state.range(0); ++i) {
        level.Add();
    }
    level.TimeFrames(state);
}

// A frame while every object has a named delayed call pending that is not due.
void BM_FrameWithPendingCalls(benchmark::State& state) {
    SleeperWorld level;
    for (int i = 0; i < state.range(0); ++i) {
        level.Add().Invoke("Wake", Never);
    }
    level.TimeFrames(state);
}

// A frame while every object has a routine waiting, half on scaled time and half on real time.
void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    SleeperWorld level;
    for (int i = 0; i < state.range(0); ++i) {
        Sleeper& sleeper = level.Add();
        sleeper.StartCoroutine(sleeper.Sleep(i % 2 == 1));
    }
    level.TimeFrames(state);
}

// A frame while every object is inactive, half of them with their component disabled as well:
// components that wait to start but cannot. The yardstick is an empty world's frame.
void BM_FrameWithWaitingStarts(benchmark::State& state) {
    SleeperWorld level;
    for (int i = 0; i < state.range(0); ++i) {
        Sleeper& sleeper = level.Add();
        sleeper.GetGameObject().SetActive(false);
        sleeper.SetEnabled(i % 2 == 0);
    }
    level.TimeFrames(state);
}

void BM_EmptyWorldFrame(benchmark::State& state) {
    SleeperWorld level;
    level.TimeFrames(state);
}

// One frame destroying a tenth of `range` sleepers, each with a pending call and a waiting
// routine, among `range` sleepers of the same kind; the count stays level between iterations.
// Whole objects, or components alone (their objects stay and get a new one next time). The cost
// per destroy (items) should not grow with the count.
template <bool WholeObjects>
void BM_DestroyTenth(benchmark::State& state) {
    SleeperWorld level;
    const auto count = static_cast<int>(state.range(0));
    const int destroyed = std::max(1, count / 10);
    auto equip = [](Sleeper& sleeper) {
        sleeper.Invoke("Wake", Never);
        sleeper.StartCoroutine(sleeper.Sleep(false));
        return &sleeper;
    };
    for (int i = 0; i < count - destroyed; ++i) {
        equip(level.Add());
    }
    std::vector<engine::GameObject*> hosts;
    for (int i = 0; i < destroyed && !WholeObjects; ++i) {
        hosts.push_back(&level.world.CreateGameObject("host"));
    }
    std::vector<Sleeper*> victims;
    for (auto _ : state) {
        state.PauseTiming();
        victims.clear();
        for (int i = 0; i < destroyed; ++i) {
            victims.push_back(WholeObjects ? equip(level.Add()) : equip(hosts[i]->AddComponent<Sleeper>()));
        }
        level.world.Step(1.f / 60.f);  // starts them
        state.ResumeTiming();
        for (Sleeper* victim : victims) {
            if constexpr (WholeObjects) {
                level.world.Destroy(victim->GetGameObject());
            } else {
                level.world.Destroy(*victim);
            }
        }
        level.world.Step(1.f / 60.f);
    }
    state.SetItemsProcessed(state.iterations() * destroyed);
}

// The yardstick of BM_DestroyTenth: the same objects in a plain vector, a tenth of them freed and
// the rest closed up once.
void BM_PlainDestroyTenth(benchmark::State& state) {
    struct Plain {
        std::vector<int> payload = std::vector<int>(4);
        bool dead = false;
    };
    const auto count = static_cast<int>(state.range(0));
    const int destroyed = std::max(1, count / 10);
    std::vector<std::unique_ptr<Plain>> objects;
    for (int i = 0; i < count - destroyed; ++i) {
        objects.push_back(std::make_unique<Plain>());
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < destroyed; ++i) {
            objects.push_back(std::make_unique<Plain>());
        }
        state.ResumeTiming();
        for (std::size_t i = objects.size() - static_cast<std::size_t>(destroyed); i < objects.size(); ++i) {
            objects[i]->dead = true;
        }
        std::erase_if(objects, [](const auto& object) { return object->dead; });
        benchmark::DoNotOptimize(objects.data());
    }
    state.SetItemsProcessed(state.iterations() * destroyed);
}

BENCHMARK(BM_IdleFrame)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_FrameWithPendingCalls)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_FrameWithWaitingStarts)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_EmptyWorldFrame);
BENCHMARK_TEMPLATE(BM_DestroyTenth, false)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK_TEMPLATE(BM_DestroyTenth, true)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_PlainDestroyTenth)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

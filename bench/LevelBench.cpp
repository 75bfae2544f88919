#include <benchmark/benchmark.h>

#include <string>

#include "app/Application.h"
#include "engine/content/ContentManager.h"
#include "engine/core/World.h"
#include "engine/trace/Trace.h"

namespace {

constexpr float Frame = 1.f / 60.f;

bool TraceHas(engine::World& world, const std::string& text) {
    for (const std::string& line : world.GetTrace().Lines()) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

/// The test level reached from the first scene as a player would, its first task running, both
/// parents at home and every item built; `extraItems` more marbles lie in a grid outside the house.
bool LoadTestLevel(app::Application& app, int extraItems) {
    if (!app.LoadFirstScene()) {
        return false;
    }
    for (int i = 0; i < 90; ++i) {
        app.Step(Frame);
    }
    app.Content().LoadSceneAsync("scenes/testlevel.json");
    for (int i = 0; i < 180 && !TraceHas(app.World(), "task \"Shelf\" started"); ++i) {
        app.Step(Frame);
    }
    const engine::Template* marble = app.Content().LoadTemplate("templates/items/marble.json");
    if (marble == nullptr) {
        return false;
    }
    for (int i = 0; i < extraItems; ++i) {
        const glm::vec3 at(20.f + static_cast<float>(i % 100), 0.5f, static_cast<float>(i / 100));
        app.Content().Instantiate(*marble, at, glm::quat(1.f, 0.f, 0.f, 0.f));
    }
    app.Step(Frame);  // the new items start
    return TraceHas(app.World(), "task \"Shelf\" started");
}

// One frame of the test level while the boy stands and the parents wait: the task chain, the
// items and the hints do no work per frame, so the cost must not grow with the idle items beside
// the level (state.range(0) of them). The frame still runs the boy's controller, both parents'
// sight and agents, and the input and interface.
void BM_TestLevelFrame(benchmark::State& state) {
    app::Application app(app::ApplicationSettings{TIPTOE_DEFAULT_CONTENT_DIR, "English", false, 1});
    if (!LoadTestLevel(app, static_cast<int>(state.range(0)))) {
        state.SkipWithError("the test level did not start");
        return;
    }
    for (auto _ : state) {
        app.Step(Frame);
    }
    state.counters["objects"] = static_cast<double>(app.World().Objects().size());
}
BENCHMARK(BM_TestLevelFrame)->Arg(0)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

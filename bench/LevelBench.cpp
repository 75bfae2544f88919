#include <benchmark/benchmark.h>

#include <string>

#include "app/Application.h"
#include "engine/content/ContentManager.h"
#include "engine/core/World.h"
#include "engine/trace/Trace.h"
#include "game/Bots/Bot.h"
#include "game/Bots/BotMover.h"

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

/// A level reached from the first scene as a player would, its first task running, both parents
/// at home and every item built; `extraItems` more copies of `itemTemplate` lie in a grid beside
/// the house.
bool LoadLevel(app::Application& app, const std::string& scene, const std::string& firstTask,
               const std::string& itemTemplate, int extraItems) {
    if (!app.LoadFirstScene()) {
        return false;
    }
    for (int i = 0; i < 90; ++i) {
        app.Step(Frame);
    }
    app.Content().LoadSceneAsync(scene);
    const std::string started = "task \"" + firstTask + "\" started";
    for (int i = 0; i < 180 && !TraceHas(app.World(), started); ++i) {
        app.Step(Frame);
    }
    const engine::Template* item = app.Content().LoadTemplate(itemTemplate);
    if (item == nullptr) {
        return false;
    }
    for (int i = 0; i < extraItems; ++i) {
        const glm::vec3 at(30.f + static_cast<float>(i % 100), 0.5f, static_cast<float>(i / 100));
        app.Content().Instantiate(*item, at, glm::quat(1.f, 0.f, 0.f, 0.f));
    }
    app.Step(Frame);  // the new items start
    return TraceHas(app.World(), started);
}

// One frame of the test level while the boy stands and the parents wait: the task chain, the
// items and the hints do no work per frame, so the cost must not grow with the idle items beside
// the level (state.range(0) of them). The frame still runs the boy's controller, both parents'
// sight and agents, and the input and interface.
void BM_TestLevelFrame(benchmark::State& state) {
    app::Application app(app::ApplicationSettings{TIPTOE_DEFAULT_CONTENT_DIR, "English", false, 1});
    if (!LoadLevel(app, "scenes/testlevel.json", "Shelf", "templates/items/marble.json",
                   static_cast<int>(state.range(0)))) {
        state.SkipWithError("the test level did not start");
        return;
    }
    for (auto _ : state) {
        app.Step(Frame);
    }
    state.counters["objects"] = static_cast<double>(app.World().Objects().size());
}
BENCHMARK(BM_TestLevelFrame)->Arg(0)->Arg(100)->Arg(1000)->Arg(10000);

// One frame of act 1 while both parents walk the length of the house and back (their agents, sight,
// door triggers and footsteps), beside state.range(0) idle items: the cost must not grow with them.
void BM_Act1FrameParentsWalking(benchmark::State& state) {
    app::Application app(app::ApplicationSettings{TIPTOE_DEFAULT_CONTENT_DIR, "English", false, 1});
    if (!LoadLevel(app, "scenes/act1.json", "Desk", "templates/act1/items/coin.json",
                   static_cast<int>(state.range(0)))) {
        state.SkipWithError("act 1 did not start");
        return;
    }
    std::vector<game::Bot*> parents;
    for (const auto& object : app.World().Objects()) {
        if (auto* bot = object->GetComponent<game::Bot>()) {
            parents.push_back(bot);
        }
    }
    if (parents.size() != 2) {
        state.SkipWithError("act 1 should hold two parents");
        return;
    }
    // The corridor's two ends: each walk takes several seconds, so most frames are walking ones.
    const glm::vec3 ends[2] = {{-10.f, 0.f, 0.f}, {10.f, 0.f, 0.f}};
    int leg = 0;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 600 == 0) {
            for (game::Bot* parent : parents) {
                parent->BotMover().GoToTarget(ends[leg]);
            }
            leg = 1 - leg;
        }
        app.Step(Frame);
    }
    state.counters["objects"] = static_cast<double>(app.World().Objects().size());
}
BENCHMARK(BM_Act1FrameParentsWalking)->Arg(0)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

#include <benchmark/benchmark.h>

#include <glm/geometric.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/Application.h"
#include "bench/BenchAct.h"
#include "engine/content/ContentManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/trace/Trace.h"
#include "game/Bots/Bot.h"
#include "game/Bots/BotMover.h"
#include "game/Infrastructure/Entry.h"
#include "game/Level/NavMeshCoverage.h"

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

/// A level reached from the first scene as a player would (`chosen` picked first, as the menu
/// does), its first task running, both parents at home and every item built; `extraItems` more
/// copies of `itemTemplate` lie in a grid beside the house.
bool LoadLevel(app::Application& app, const std::string& scene, std::optional<game::Level> chosen,
               const std::string& firstTask, float firstTaskDelay, const std::string& itemTemplate,
               int extraItems) {
    if (!app.LoadFirstScene()) {
        return false;
    }
    for (int i = 0; i < 90; ++i) {
        app.Step(Frame);
    }
    if (chosen) {
        if (!game::Entry::Instance) {
            return false;
        }
        game::Entry::Instance->SetLevel(*chosen);
    }
    app.Content().LoadSceneAsync(scene);
    const std::string started = "task \"" + firstTask + "\" started";
    const int frames = static_cast<int>((firstTaskDelay + 3.f) / Frame);
    for (int i = 0; i < frames && !TraceHas(app.World(), started); ++i) {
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
    if (!LoadLevel(app, "scenes/testlevel.json", std::nullopt, "Shelf", 1.f, "templates/items/marble.json",
                   static_cast<int>(state.range(0)))) {
        state.SkipWithError("the test level did not start");
        return;
    }
    for (auto _ : state) {
        app.Step(Frame);
    }
    state.counters["objects"] = static_cast<double>(app.World().Objects().size());
}
BENCHMARK(BM_TestLevelFrame)->ArgName("items")->Arg(0)->Arg(100)->Arg(1000)->Arg(10000);

/// The two places parents are sent to in `scene` that lie on the mesh and farthest apart: the
/// longest straight walk the level's own data asks of a parent.
bool FarthestParentPlaces(engine::World& world, const engine::Scene& scene, glm::vec3 (&ends)[2]) {
    const auto* navigation = world.FindModule<engine::NavigationSystem>();
    if (navigation == nullptr) {
        return false;
    }
    std::vector<glm::vec3> places;
    for (const game::ParentDestination& place : game::NavMeshCoverage::Collect(world, scene)) {
        if (navigation->IsOnMesh(place.position, game::BotMover::ArrivalDistance)) {
            places.push_back(place.position);
        }
    }
    float farthest = 0.f;
    for (std::size_t i = 0; i < places.size(); ++i) {
        for (std::size_t j = i + 1; j < places.size(); ++j) {
            if (const float apart = glm::distance(places[i], places[j]); apart > farthest) {
                farthest = apart;
                ends[0] = places[i];
                ends[1] = places[j];
            }
        }
    }
    return farthest > 0.f;
}

// One frame of an act while both parents walk between the two places of the act farthest apart
// (their agents, sight, door triggers, idle spots and footsteps), beside state.range(1) idle
// items: the cost must not grow with them. state.range(0) is the act (1 to 4; 5 is act 1's
// Christmas variant). "walking" is the share of frames in which both parents move.
void BM_ActFrameParentsWalking(benchmark::State& state) {
    std::string problem;
    const std::optional<BenchAct> act =
        BenchAct::Read(static_cast<int>(state.range(0)), TIPTOE_DEFAULT_CONTENT_DIR, problem);
    if (!act) {
        state.SkipWithError(problem.c_str());
        return;
    }
    app::Application app(app::ApplicationSettings{TIPTOE_DEFAULT_CONTENT_DIR, "English", false, 1});
    if (!LoadLevel(app, act->scene, act->level, act->firstTask, act->firstTaskDelay, act->itemTemplate,
                   static_cast<int>(state.range(1)))) {
        state.SkipWithError("the act did not reach its first task");
        return;
    }
    std::vector<game::Bot*> parents;
    const engine::Scene* scene = nullptr;
    for (const auto& object : app.World().Objects()) {
        if (auto* bot = object->GetComponent<game::Bot>()) {
            parents.push_back(bot);
            scene = object->GetScene();
        }
    }
    glm::vec3 ends[2]{};
    if (parents.size() != 2 || scene == nullptr || !FarthestParentPlaces(app.World(), *scene, ends)) {
        state.SkipWithError("the act should hold two parents and two places on its mesh to walk between");
        return;
    }
    // Each walk takes several seconds, so most frames are walking ones.
    int leg = 0;
    std::int64_t frame = 0;
    std::int64_t walking = 0;
    for (auto _ : state) {
        if (frame++ % 600 == 0) {
            for (game::Bot* parent : parents) {
                parent->BotMover().GoToTarget(ends[leg]);
            }
            leg = 1 - leg;
        }
        app.Step(Frame);
        bool bothMove = true;
        for (game::Bot* parent : parents) {
            bothMove = bothMove && glm::length(parent->BotMover().Agent().Velocity()) > 0.1f;
        }
        walking += bothMove ? 1 : 0;
    }
    state.SetLabel(act->label);
    state.counters["objects"] = static_cast<double>(app.World().Objects().size());
    state.counters["walking"] = frame > 0 ? static_cast<double>(walking) / static_cast<double>(frame) : 0.0;
    state.counters["walkMetres"] = glm::distance(ends[0], ends[1]);
}
BENCHMARK(BM_ActFrameParentsWalking)
    ->ArgNames({"act", "items"})
    ->ArgsProduct({benchmark::CreateDenseRange(BenchAct::First, BenchAct::Last, 1), {0, 100, 1000, 10000}});

}  // namespace

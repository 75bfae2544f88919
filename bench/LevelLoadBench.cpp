#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "bench/BenchAct.h"
#include "engine/content/ContentManager.h"
#include "engine/core/World.h"
#include "engine/trace/Trace.h"
#include "game/Infrastructure/Entry.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float Frame = 1.f / 60.f;

nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return nlohmann::json::parse(buffer.str());
}

/// A level to load: its scene, where its level root is written, its first task, an item it can
/// spawn more of, and the level chosen before it loads (act 1's root depends on it).
struct Level {
    std::string label;
    std::string scene;
    std::size_t rootObject = 0;
    std::size_t rootComponent = 0;
    std::string firstTask;
    std::string itemTemplate;
    std::string item;
    std::optional<game::Level> chosen;
};

Level FromAct(const BenchAct& act) {
    return Level{act.label,     act.scene,        act.rootObject, act.rootComponent,
                 act.firstTask, act.itemTemplate, act.item,       act.level};
}

/// The test level, whose root is the object "level".
std::optional<Level> TestLevel() {
    const std::string scene = "scenes/testlevel.json";
    const nlohmann::json objects =
        ReadJsonFile(std::filesystem::path(TIPTOE_DEFAULT_CONTENT_DIR) / scene)["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i].value("id", "") == "level") {
            return Level{"testlevel",
                         scene,
                         i,
                         0,
                         "Shelf",
                         "templates/items/marble.json",
                         "data/testlevel.json#item_marble",
                         std::nullopt};
        }
    }
    return std::nullopt;
}

/// A copy of the game's content with scenes/bench.json: the level with `extra` more item
/// spawners, in a grid beside the house, on its level root's list, and no first-task delay, so
/// that the first task follows the last load at once.
std::filesystem::path WriteContent(const Level& level, int extra) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("tiptoe_level_load_bench_" + level.label + "_" +
                                                  std::to_string(extra) + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::copy(TIPTOE_DEFAULT_CONTENT_DIR, dir, std::filesystem::copy_options::recursive);
    nlohmann::json scene = ReadJsonFile(dir / level.scene);
    nlohmann::json& root = scene["objects"][level.rootObject]["components"][level.rootComponent]["fields"];
    for (int i = 0; i < extra; ++i) {
        const std::string id = "benchItem" + std::to_string(i);
        scene["objects"].push_back(
            {{"id", id},
             {"transform", {{"position", {30 + i % 100, 0.5, i / 100}}}},
             {"components",
              {{{"type", "PickableSpawner"},
                {"fields", {{"_assetToSpawn", level.itemTemplate}, {"_item", level.item}}}}}}});
        root["_itemSpawners"].push_back({{"ref", id}, {"component", "PickableSpawner"}});
    }
    root["_firstTaskDelay"] = 0;
    std::ofstream(dir / "scenes/bench.json") << scene.dump();
    return dir;
}

/// What the level reads: its scene and every file that is not another scene (templates, data,
/// audio, the control map).
std::vector<std::filesystem::path> LevelFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files{dir / "scenes/bench.json"};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        const auto relative = std::filesystem::relative(entry.path(), dir);
        if (entry.is_regular_file() && entry.path().extension() == ".json" && *relative.begin() != "scenes") {
            files.push_back(entry.path());
        }
    }
    return files;
}

bool TraceHasSince(engine::World& world, std::size_t from, const std::string& text) {
    const auto& lines = world.GetTrace().Lines();
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (lines[i].find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// A level from the scene load to its first task: parse, validate and build the scene (its
// navigation mesh and the check of the places parents are sent to), then the frames in which the
// boy, the items and the parents load from their templates and the first task starts. `extra`
// more item spawners on the level root's list. Each iteration has a new application, so nothing
// is cached; making it and reaching the menu from the first scene are not timed. Each iteration
// also times a raw parse of the files the level reads; "vsRawParse" is load time over raw-parse
// time.
void LevelLoadToFirstTask(benchmark::State& state, const Level& level, int extra) {
    const std::filesystem::path dir = WriteContent(level, extra);
    const std::string started = "task \"" + level.firstTask + "\" started";
    const std::vector<std::filesystem::path> files = LevelFiles(dir);
    double loadSeconds = 0.0;
    double rawSeconds = 0.0;
    for (auto _ : state) {
        const Clock::time_point rawStart = Clock::now();
        std::vector<nlohmann::json> raw;
        raw.reserve(files.size());
        for (const auto& file : files) {
            raw.push_back(ReadJsonFile(file));
        }
        const Clock::time_point rawEnd = Clock::now();
        benchmark::DoNotOptimize(raw);

        app::Application app(app::ApplicationSettings{dir.string(), "English", false, 1});
        if (!app.LoadFirstScene()) {
            state.SkipWithError("the first scene did not load");
            break;
        }
        for (int i = 0; i < 90; ++i) {
            app.Step(Frame);
        }
        if (level.chosen) {
            if (!game::Entry::Instance) {
                state.SkipWithError("the first scene made no application root to choose the level on");
                break;
            }
            game::Entry::Instance->SetLevel(*level.chosen);
        }
        const std::size_t from = app.World().GetTrace().Lines().size();
        const Clock::time_point loadStart = Clock::now();
        const bool loaded = app.Content().LoadScene("scenes/bench.json");
        for (int i = 0; loaded && i < 30 && !TraceHasSince(app.World(), from, started); ++i) {
            app.Step(Frame);
        }
        const Clock::time_point loadEnd = Clock::now();
        if (!loaded || !TraceHasSince(app.World(), from, started)) {
            state.SkipWithError("the level did not reach its first task");
            break;
        }
        const double load = std::chrono::duration<double>(loadEnd - loadStart).count();
        loadSeconds += load;
        rawSeconds += std::chrono::duration<double>(rawEnd - rawStart).count();
        state.SetIterationTime(load);
    }
    state.SetLabel(level.label);
    state.SetItemsProcessed(state.iterations() * extra);
    state.counters["vsRawParse"] = rawSeconds > 0.0 ? loadSeconds / rawSeconds : 0.0;
    state.counters["rawParseMs"] =
        state.iterations() > 0 ? 1000.0 * rawSeconds / static_cast<double>(state.iterations()) : 0.0;
    std::filesystem::remove_all(dir);
}

void BM_TestLevelLoadToFirstTask(benchmark::State& state) {
    const std::optional<Level> level = TestLevel();
    if (!level) {
        state.SkipWithError("scenes/testlevel.json has no object \"level\"");
        return;
    }
    LevelLoadToFirstTask(state, *level, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_TestLevelLoadToFirstTask)
    ->ArgName("items")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same for each act: state.range(0) is the act (1 to 4; 5 is act 1's Christmas variant),
// state.range(1) the extra item spawners, copies of the act's first item.
void BM_ActLoadToFirstTask(benchmark::State& state) {
    std::string problem;
    const std::optional<BenchAct> act =
        BenchAct::Read(static_cast<int>(state.range(0)), TIPTOE_DEFAULT_CONTENT_DIR, problem);
    if (!act) {
        state.SkipWithError(problem.c_str());
        return;
    }
    LevelLoadToFirstTask(state, FromAct(*act), static_cast<int>(state.range(1)));
}
BENCHMARK(BM_ActLoadToFirstTask)
    ->ArgNames({"act", "items"})
    ->ArgsProduct({benchmark::CreateDenseRange(BenchAct::First, BenchAct::Last, 1), {100, 1000, 10000}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

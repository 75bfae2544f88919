#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentManager.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

using Clock = std::chrono::steady_clock;

// A component with a few fields of the common kinds, one of them a reference.
class BenchDoor final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<BenchDoor>& type) {
        type.Field("_speed", &BenchDoor::_speed).Field("_count", &BenchDoor::_count);
        type.Field("_label", &BenchDoor::_label).Field("_target", &BenchDoor::_target);
    }
    float _speed = 0.f;
    int _count = 0;
    std::string _label;
    engine::Ref<engine::Transform> _target;
};

// A scene of `count` objects in groups of ten (a root and nine children), each with a pose and
// one BenchDoor whose reference points at its group's root.
std::filesystem::path WriteScene(int count) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("tiptoe_content_bench_" + std::to_string(count) + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream out(dir / "scenes/bench.json");
    out << "{\"kind\": \"scene\", \"objects\": [\n";
    for (int i = 0; i < count; ++i) {
        const int root = i - i % 10;
        out << (i == 0 ? "" : ",\n") << "{\"id\": \"o" << i << "\", \"name\": \"Object" << i << "\"";
        if (i != root) {
            out << ", \"parent\": \"o" << root << "\"";
        }
        out << ", \"transform\": {\"position\": [" << i << ", 0, 1.5], \"rotation\": [0, " << i % 360
            << ", 0]}, \"components\": [{\"type\": \"BenchDoor\", \"fields\": {\"_speed\": 2.5, \"_count\": "
            << i << ", \"_label\": \"door\", \"_target\": {\"ref\": \"o" << root << "\"}}}]}";
    }
    out << "\n]}\n";
    return dir;
}

// What the raw library does with the same file: read it and parse it into a document.
nlohmann::json RawParse(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return nlohmann::json::parse(buffer.str());
}

// Scene load cost: read and parse the file, check it, build it into a world. Each iteration
// also times a raw parse of the same file (its document kept alive, as the library keeps its
// own); "vsRawParse" is load time over raw-parse time. Tearing down is not timed.
void BM_SceneLoad(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const std::filesystem::path dir = WriteScene(count);
    engine::TypeRegistry types;
    types.Register<BenchDoor>("BenchDoor");
    double loadSeconds = 0.0;
    double rawSeconds = 0.0;
    for (auto _ : state) {
        const Clock::time_point rawStart = Clock::now();
        nlohmann::json raw = RawParse(dir / "scenes/bench.json");
        const Clock::time_point loadStart = Clock::now();
        auto library = std::make_unique<engine::ContentLibrary>(dir);
        auto world = std::make_unique<engine::World>(types, 1);
        auto& content = world->AddModule<engine::ContentManager>(*world, *library);
        const bool loaded = content.LoadScene("scenes/bench.json");
        const Clock::time_point loadEnd = Clock::now();
        benchmark::DoNotOptimize(raw);
        if (!loaded) {
            state.SkipWithError("the generated scene did not load");
            break;
        }
        const double load = std::chrono::duration<double>(loadEnd - loadStart).count();
        rawSeconds += std::chrono::duration<double>(loadStart - rawStart).count();
        loadSeconds += load;
        state.SetIterationTime(load);
        world.reset();
        library.reset();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["vsRawParse"] = rawSeconds > 0.0 ? loadSeconds / rawSeconds : 0.0;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SceneLoad)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The raw library alone on the same file, for the absolute numbers behind the ratio; the
// document's teardown is not timed.
void BM_SceneRawParse(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const std::filesystem::path dir = WriteScene(count);
    for (auto _ : state) {
        nlohmann::json raw = RawParse(dir / "scenes/bench.json");
        benchmark::DoNotOptimize(raw);
        state.PauseTiming();
        raw = nlohmann::json();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SceneRawParse)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

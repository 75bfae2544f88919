#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/World.h"
#include "engine/input/ControlMap.h"
#include "engine/input/ControlMapContent.h"
#include "engine/input/InputSystem.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

using Clock = std::chrono::steady_clock;

// The text the application holds for the shipped control-map file.
std::string ShippedControlMap() {
    const auto path = std::filesystem::path(__FILE__).parent_path().parent_path() / "content" / "input" /
                      "PlayerInputActions.json";
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str().empty() ? std::string() : engine::ControlMapTextOf(text.str());
}

// A control map of `count` bindings: ten per button action, on keys, mouse, gamepad and touch
// controls, each with an id, as the shipped file writes them.
std::string GeneratedControlMap(int count) {
    static constexpr const char* Paths[] = {
        "<Keyboard>/w",           "<Keyboard>/space",           "<Mouse>/leftButton", "<Gamepad>/buttonSouth",
        "<Gamepad>/rightTrigger", "<Touchscreen>/touch3/press", "<Keyboard>/f5",      "<Gamepad>/dpad/up",
        "<Touchscreen>/Press",    "<Mouse>/rightButton",
    };
    nlohmann::json actions = nlohmann::json::array();
    nlohmann::json bindings = nlohmann::json::array();
    const auto id = [](int n) {
        char text[40];
        std::snprintf(text, sizeof text, "%08x-0000-4000-8000-%012x", n, n);
        return std::string(text);
    };
    for (int a = 0; a * 10 < count; ++a) {
        const std::string name = "Action" + std::to_string(a);
        actions.push_back({{"name", name},
                           {"type", "Button"},
                           {"id", id(2 * a)},
                           {"expectedControlType", "Button"},
                           {"processors", ""},
                           {"interactions", ""},
                           {"initialStateCheck", false}});
        for (int b = a * 10; b < count && b < a * 10 + 10; ++b) {
            bindings.push_back({{"name", ""},
                                {"id", id(2 * b + 1)},
                                {"path", Paths[b % 10]},
                                {"interactions", ""},
                                {"processors", ""},
                                {"groups", "KeyboardMouse"},
                                {"action", name},
                                {"isComposite", false},
                                {"isPartOfComposite", false}});
        }
    }
    const nlohmann::json map = {{"name", "M"}, {"actions", actions}, {"bindings", bindings}};
    return nlohmann::json{{"version", 1}, {"name", "Generated"}, {"maps", nlohmann::json::array({map})}}
        .dump();
}

// Building an instance against a raw parse of the same text by the JSON library, interleaved in
// one run. The time shown is the construction's; "vs_raw_parse" is construction / raw parse.
void MeasureConstruction(benchmark::State& state, const std::string& text) {
    engine::TypeRegistry types;
    engine::World world(types, 1);
    auto& input = world.AddModule<engine::InputSystem>(world.Time(), world.Log());
    double constructionSeconds = 0.0;
    double parseSeconds = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        {
            engine::ControlMap instance(input, text);
            benchmark::DoNotOptimize(instance.Maps().data());
        }
        const auto built = Clock::now();
        {
            nlohmann::json raw = nlohmann::json::parse(text);
            benchmark::DoNotOptimize(raw.size());
        }
        const auto parsed = Clock::now();
        const double construction = std::chrono::duration<double>(built - start).count();
        constructionSeconds += construction;
        parseSeconds += std::chrono::duration<double>(parsed - built).count();
        state.SetIterationTime(construction);
    }
    state.counters["vs_raw_parse"] = constructionSeconds / parseSeconds;
    state.counters["raw_parse_us"] =
        benchmark::Counter(parseSeconds * 1e6 / static_cast<double>(state.iterations()));
    state.counters["text_kB"] = static_cast<double>(text.size()) / 1000.0;
}

// The game's control map: built at every enabling of a touch-look zone.
void BM_ControlMapConstruction(benchmark::State& state) {
    const std::string text = ShippedControlMap();
    if (text.empty()) {
        state.SkipWithError("content/input/PlayerInputActions.json not found");
        return;
    }
    MeasureConstruction(state, text);
}
BENCHMARK(BM_ControlMapConstruction)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A control map of `range` bindings: the cost grows linearly with the text.
void BM_ControlMapConstructionBySize(benchmark::State& state) {
    MeasureConstruction(state, GeneratedControlMap(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ControlMapConstructionBySize)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// One input phase with `range` enabled instances of the game's map and a moving mouse and stick.
void BM_InputPhase(benchmark::State& state) {
    engine::TypeRegistry types;
    engine::World world(types, 1);
    auto& input = world.AddModule<engine::InputSystem>(world.Time(), world.Log());
    const std::string text = ShippedControlMap();
    std::vector<std::unique_ptr<engine::ControlMap>> instances;
    for (int i = 0; i < state.range(0); ++i) {
        instances.push_back(std::make_unique<engine::ControlMap>(input, text));
        instances.back()->Enable();
    }
    float x = 0.f;
    for (auto _ : state) {
        x = x > 0.5f ? 0.f : x + 0.01f;
        input.MoveMouseBy({1.f, 2.f});
        input.SetGamepadStick(engine::GamepadStick::Left, {x, 0.f});
        input.OnInputPhase();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_InputPhase)->Arg(1)->Arg(4);

}  // namespace

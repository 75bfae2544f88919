#include <benchmark/benchmark.h>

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

std::string ShippedControlMap() {
    const auto path = std::filesystem::path(__FILE__).parent_path().parent_path() / "content" / "input" /
                      "PlayerInputActions.json";
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str().empty() ? std::string() : engine::ControlMapTextOf(nlohmann::json::parse(text.str()));
}

// Parsing and binding the game's control map: done at every enabling of a touch-look zone.
void BM_ControlMapConstruction(benchmark::State& state) {
    engine::TypeRegistry types;
    engine::World world(types, 1);
    auto& input = world.AddModule<engine::InputSystem>(world.Time(), world.Log());
    const std::string text = ShippedControlMap();
    if (text.empty()) {
        state.SkipWithError("content/input/PlayerInputActions.json not found");
        return;
    }
    for (auto _ : state) {
        engine::ControlMap instance(input, text);
        benchmark::DoNotOptimize(instance.Maps().data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ControlMapConstruction);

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

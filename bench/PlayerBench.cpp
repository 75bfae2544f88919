#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "app/Application.h"
#include "engine/content/ContentManager.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/Player/BasekitInputs.h"

namespace {

/// Starts the game, goes to its test room and returns the boy's input, or nullptr (reported).
game::BasekitInputs* EnterTestRoom(app::Application& app, benchmark::State& state) {
    if (!app.LoadFirstScene()) {
        state.SkipWithError("the first scene did not load");
        return nullptr;
    }
    for (int frame = 0; frame < 90; ++frame) {
        app.Step(1.f / 60.f);
    }
    app.Content().LoadSceneAsync("scenes/testroom.json");
    for (int frame = 0; frame < 10; ++frame) {
        app.Step(1.f / 60.f);
    }
    game::BasekitInputs* input = nullptr;
    for (const auto& object : app.World().Objects()) {
        if (auto* found = object->GetComponent<game::BasekitInputs>()) {
            input = found;
        }
    }
    if (input == nullptr) {
        state.SkipWithError("no boy in the test room");
    }
    return input;
}

// One application frame (input, pointer routing, physics, updates, routines, late updates, audio)
// of the game's own test room, with the boy walking forward at full speed; he is put back at his
// start before he reaches the table.
void BM_PlayerWalkFrame(benchmark::State& state) {
    app::Application app(app::ApplicationSettings{TIPTOE_DEFAULT_CONTENT_DIR, "English", false, 1});
    game::BasekitInputs* input = EnterTestRoom(app, state);
    if (input == nullptr) {
        return;
    }
    engine::Transform& boy = input->GetTransform();
    const glm::vec3 start = boy.Position();
    input->MoveInput({0.f, 1.f});
    int laps = 0;  // shows that he walks
    for (auto _ : state) {
        app.Step(1.f / 60.f);
        if (boy.Position().z > 1.f) {
            boy.SetPosition(start);
            ++laps;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["laps"] = laps;
}
BENCHMARK(BM_PlayerWalkFrame);

// The test room with N extra static boxes (a grid below the floor, out of everyone's way): the
// boxes are added, the boy walks for 2 s (120 frames), and the boxes are destroyed again. Only
// the boxes' own load and unload should grow with N; the frames should not.
void BM_PlayerWalkWithExtraBoxes(benchmark::State& state) {
    app::Application app(app::ApplicationSettings{TIPTOE_DEFAULT_CONTENT_DIR, "English", false, 1});
    game::BasekitInputs* input = EnterTestRoom(app, state);
    if (input == nullptr) {
        return;
    }
    engine::World& world = app.World();
    engine::Transform& boy = input->GetTransform();
    const glm::vec3 start = boy.Position();
    input->MoveInput({0.f, 1.f});
    const auto count = static_cast<int>(state.range(0));
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    std::vector<engine::GameObject*> boxes;
    boxes.reserve(static_cast<std::size_t>(count));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            engine::GameObject& box = world.CreateGameObject("extra box");
            box.GetTransform().SetPosition(
                {1.5f * static_cast<float>(i % side), -20.f, 1.5f * static_cast<float>(i / side)});
            box.AddComponent<engine::BoxCollider>();
            boxes.push_back(&box);
        }
        for (int frame = 0; frame < 120; ++frame) {
            app.Step(1.f / 60.f);
            if (boy.Position().z > 1.f) {
                boy.SetPosition(start);
            }
        }
        for (engine::GameObject* box : boxes) {
            world.Destroy(*box);
        }
        boxes.clear();
        app.Step(1.f / 60.f);
    }
    // Seconds of CPU time per extra box, printed with an SI prefix.
    state.counters["per_box"] = benchmark::Counter(static_cast<double>(state.iterations() * count),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlayerWalkWithExtraBoxes)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

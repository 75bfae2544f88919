#include <benchmark/benchmark.h>

#include "app/Application.h"
#include "engine/content/ContentManager.h"
#include "engine/core/World.h"
#include "game/Player/BasekitInputs.h"

namespace {

// One application frame (input, pointer routing, physics, updates, routines, late updates, audio)
// of the game's own test room, with the boy walking forward at full speed; he is put back at his
// start before he reaches the table.
void BM_PlayerWalkFrame(benchmark::State& state) {
    app::Application app(app::ApplicationSettings{TIPTOE_DEFAULT_CONTENT_DIR, "English", false, 1});
    if (!app.LoadFirstScene()) {
        state.SkipWithError("the first scene did not load");
        return;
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

}  // namespace

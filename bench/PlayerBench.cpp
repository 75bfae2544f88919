#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/Application.h"
#include "engine/content/ContentManager.h"
#include "engine/core/World.h"
#include "game/Player/BasekitInputs.h"

namespace {

// A 10 m x 10 m room (floor and four walls) and the boy with his whole body: capsule, input
// state and input component on the game's control map, controller, crouching, footsteps.
struct Room {
    Room();
    ~Room() { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

Room::Room() {
    dir = std::filesystem::temp_directory_path() / ("tiptoe_player_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "data");
    std::filesystem::create_directories(dir / "input");
    std::filesystem::copy_file(
        std::filesystem::path(TIPTOE_DEFAULT_CONTENT_DIR) / "input/PlayerInputActions.json",
        dir / "input/PlayerInputActions.json", std::filesystem::copy_options::overwrite_existing);
    std::ofstream(dir / "data/steps.json") << R"({"kind": "assets", "assets": {
      "step_a": {"type": "AudioClip", "fields": {"length": 0.3}},
      "step_b": {"type": "AudioClip", "fields": {"length": 0.3}}}})";
    std::ofstream(dir / "scenes/room.json") << R"({"kind": "scene", "objects": [
      {"id": "root", "components": [{"type": "Entry"}]},
      {"id": "floor", "transform": {"position": [0, -0.5, 0]},
       "components": [{"type": "BoxCollider", "fields": {"size": [10, 1, 10]}}]},
      {"id": "north", "transform": {"position": [0, 1.5, 5]},
       "components": [{"type": "BoxCollider", "fields": {"size": [10, 3, 0.2]}}]},
      {"id": "south", "transform": {"position": [0, 1.5, -5]},
       "components": [{"type": "BoxCollider", "fields": {"size": [10, 3, 0.2]}}]},
      {"id": "east", "transform": {"position": [5, 1.5, 0]},
       "components": [{"type": "BoxCollider", "fields": {"size": [0.2, 3, 10]}}]},
      {"id": "west", "transform": {"position": [-5, 1.5, 0]},
       "components": [{"type": "BoxCollider", "fields": {"size": [0.2, 3, 10]}}]},
      {"id": "boy", "name": "Boy", "layer": 8, "transform": {"position": [0, 0, -3]}, "components": [
        {"type": "CharacterController", "fields": {"height": 1.8, "radius": 0.3, "center": [0, 0.9, 0]}},
        {"type": "BasekitInputs", "fields": {"lookDamping": 0.1}},
        {"type": "FirstPersonController", "fields": {"GroundLayers": 1, "ViewrigCameraTarget": {"ref": "pivot"},
          "_footstep": {"ref": "boy"}, "_heightController": {"ref": "boy"}}},
        {"type": "PlayerHeightController", "fields": {"_sitHeight": 1.0, "_standHeight": 1.8,
          "_sitSpeed": 2, "_standSpeed": 4, "_characterController": {"ref": "boy"}, "_footstep": {"ref": "boy"},
          "_cameraRoot": {"ref": "pivot"}, "_firstPersonController": {"ref": "boy"}, "_layerMask": 1}},
        {"type": "AudioSource"},
        {"type": "FootstepController", "fields": {"_stepInterval": 2, "_audioSource": {"ref": "boy"},
          "_clips": ["data/steps.json#step_a", "data/steps.json#step_b"]}},
        {"type": "PlayerInput", "fields": {"actions": "input/PlayerInputActions.json"}}]},
      {"id": "pivot", "parent": "boy", "transform": {"position": [0, 1.8, 0]}}
    ]})";
}

// One application frame (input, physics, updates, routines, late updates, audio) with the boy
// walking forward at full speed; he is put back at the south wall before he reaches the north one.
void BM_PlayerWalkFrame(benchmark::State& state) {
    const Room room;
    app::Application app(app::ApplicationSettings{room.dir, "English", false, 1});
    if (!app.Content().LoadScene("scenes/room.json")) {
        state.SkipWithError("scenes/room.json did not load");
        return;
    }
    app.Step(1.f / 60.f);
    game::BasekitInputs* input = nullptr;
    for (const auto& object : app.World().Objects()) {
        if (auto* found = object->GetComponent<game::BasekitInputs>()) {
            input = found;
        }
    }
    if (input == nullptr) {
        state.SkipWithError("no boy in the room");
        return;
    }
    engine::Transform& boy = input->GetTransform();
    input->MoveInput({0.f, 1.f});
    int laps = 0;  // shows that he walks
    for (auto _ : state) {
        app.Step(1.f / 60.f);
        if (boy.Position().z > 3.f) {
            boy.SetPosition({0.f, 0.f, -3.f});
            ++laps;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["laps"] = laps;
}
BENCHMARK(BM_PlayerWalkFrame);

}  // namespace

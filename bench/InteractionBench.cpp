#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/Application.h"
#include "engine/camera/Camera.h"
#include "engine/content/ContentManager.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/CustomInput/PlayerInputSystem.h"
#include "game/Interactable/InteractionRay.h"
#include "game/Interactable/Pickable.h"

namespace {

// The boy's eye at (0, 1, 0) looking along +z, its interaction ray (3 m, layer 0) and a locked
// item 2 m ahead, which only answers (its can-not-use line is empty).
constexpr const char* RigScene = R"({"kind": "scene", "objects": [
  {"id": "eye", "name": "Eye", "transform": {"position": [0, 1, 0]},
   "components": [{"type": "Camera", "fields": {"isMain": true}}]},
  {"id": "routing", "name": "InputRouting", "components": [
    {"type": "PlayerInputSystem"},
    {"type": "InteractionRay", "fields": {"_maxDistance": 3, "_layerMask": 1, "playerInputSystem": {"ref": "routing"}}}]},
  {"id": "item", "name": "Item", "transform": {"position": [0, 1, 2]}, "components": [
    {"type": "BoxCollider", "fields": {"size": [0.3, 0.3, 0.3]}},
    {"type": "Pickable", "fields": {"_canUse": false}}]}
]})";

/// The rig in a content folder of its own, with `boxes` crates scattered over a 40 m room around
/// it (none in the line of sight).
struct InteractionRoom {
    static std::filesystem::path WriteContent() {
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tiptoe_bench_interaction";
        std::filesystem::create_directories(dir / "scenes");
        std::ofstream(dir / "project.json") << R"({"kind": "project", "firstScene": "scenes/ray.json"})";
        std::ofstream(dir / "scenes/ray.json") << RigScene;
        return dir;
    }

    explicit InteractionRoom(int boxes) : app(app::ApplicationSettings{WriteContent(), "English", false, 1}) {
        app.World().GetTrace().Clear();
        if (!app.Content().LoadScene("scenes/ray.json")) {
            return;
        }
        engine::Random random(7);
        for (int made = 0; made < boxes;) {
            const glm::vec3 position{random.Range(-20.f, 20.f), random.Range(0.f, 3.f),
                                     random.Range(-20.f, 20.f)};
            if (position.z > -1.f && position.z < 4.f && position.x > -1.5f && position.x < 1.5f) {
                continue;
            }
            engine::GameObject& box = app.World().CreateGameObject("box");
            box.GetTransform().SetPosition(position);
            box.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
            ++made;
        }
        for (const auto& object : app.World().Objects()) {
            if (auto* found = object->GetComponent<game::PlayerInputSystem>()) {
                input = found;
            }
            if (auto* found = object->GetComponent<game::InteractionRay>()) {
                ray = found;
            }
        }
        app.Step(1.f / 60.f);  // starts the ray, syncs the physics
    }

    app::Application app;
    game::PlayerInputSystem* input = nullptr;
    game::InteractionRay* ray = nullptr;
};

// One use on desktop: the release handler casts through the screen centre and uses the item.
void BM_InteractionRayUse(benchmark::State& state) {
    InteractionRoom room(static_cast<int>(state.range(0)));
    if (room.input == nullptr || room.ray == nullptr) {
        state.SkipWithError("the rig did not load");
        return;
    }
    engine::Trace& trace = room.app.World().GetTrace();
    trace.Clear();
    room.input->OnInteractPerformed.Raise();
    if (trace.Lines().size() != 1 || trace.Lines()[0].find("player use \"Item\"") == std::string::npos) {
        state.SkipWithError("the ray did not use the item");
        return;
    }
    int uses = 0;
    for (auto _ : state) {
        room.input->OnInteractPerformed.Raise();
        if (++uses == 1024) {  // the trace keeps its lines; drop them now and then
            trace.Clear();
            uses = 0;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["colliders"] = room.app.World().FindModule<engine::PhysicsWorld>()->ColliderCount();
}
BENCHMARK(BM_InteractionRayUse)->Arg(100)->Arg(1000)->Arg(10000);

// The same ray through the raw queries: the camera's screen ray and one PhysicsWorld::Raycast.
void BM_InteractionRayRawRaycast(benchmark::State& state) {
    InteractionRoom room(static_cast<int>(state.range(0)));
    const engine::World& world = room.app.World();
    const engine::Camera* camera = engine::Camera::Main(world);
    const engine::PhysicsWorld* physics = world.FindModule<engine::PhysicsWorld>();
    const engine::Screen* screen = world.FindModule<engine::Screen>();
    if (camera == nullptr || physics == nullptr || screen == nullptr) {
        state.SkipWithError("the rig did not load");
        return;
    }
    for (auto _ : state) {
        const engine::Ray ray = camera->ScreenPointToRay(screen->Centre());
        engine::RaycastHit hit;
        benchmark::DoNotOptimize(physics->Raycast(ray.origin, ray.direction, 3.f, 1u, hit));
        benchmark::DoNotOptimize(hit.collider);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InteractionRayRawRaycast)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

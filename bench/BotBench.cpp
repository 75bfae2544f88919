#include <benchmark/benchmark.h>

#include <btBulletCollisionCommon.h>

#include <memory>
#include <string_view>
#include <vector>

#include "app/Application.h"
#include "engine/content/ContentManager.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Bots/Bot.h"
#include "game/Bots/BotMover.h"
#include "game/Bots/BotVision.h"
#include "game/Player/Player.h"

namespace {

constexpr float Frame = 1.f / 60.f;

/// The game's test house, reached from the first scene as a player would, with its parents built.
struct TestHouse {
    TestHouse() : app(app::ApplicationSettings{TIPTOE_DEFAULT_CONTENT_DIR, "English", false, 1}) {
        if (!app.LoadFirstScene()) {
            return;
        }
        Step(90);
        app.Content().LoadSceneAsync("scenes/testhouse.json");
        Step(30);
        for (const auto& object : app.World().Objects()) {
            if (auto* found = object->GetComponent<game::Player>()) {
                player = found;
            }
            if (auto* bot = object->GetComponent<game::Bot>()) {
                (object->Name() == "Mom" ? mom : dad) = bot;
            }
        }
    }
    [[nodiscard]] bool Ready() const { return player != nullptr && mom != nullptr && dad != nullptr; }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            app.Step(Frame);
        }
    }
    void Place(engine::Component& body, glm::vec3 position, float yaw) {
        body.SetEnabled(false);
        body.GetTransform().SetPositionAndRotation(position,
                                                   glm::quat(glm::vec3(0.f, glm::radians(yaw), 0.f)));
        body.SetEnabled(true);
    }

    app::Application app;
    game::Player* player = nullptr;
    game::Bot* mom = nullptr;
    game::Bot* dad = nullptr;
};

// Dad in the corridor looking along it at the boy 4 m away: range, angle and the line cast pass,
// so each test does all of its work. state.range(0) tests per iteration.
void BM_BotSight(benchmark::State& state) {
    TestHouse house;
    if (!house.Ready()) {
        state.SkipWithError("the test house did not load");
        return;
    }
    house.Place(house.dad->BotMover().Agent(), {0.f, 0.f, 0.f}, 90.f);
    house.Place(house.player->CharacterController(), {4.f, 0.f, 0.f}, 0.f);
    house.Step(2);
    const game::BotVision& vision = house.dad->BotVision();
    if (vision.HitPlayer() == nullptr) {
        state.SkipWithError("Dad does not see the boy");
        return;
    }
    const auto count = state.range(0);
    for (auto _ : state) {
        for (auto i = count; i > 0; --i) {
            benchmark::DoNotOptimize(vision.HitPlayer());
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_BotSight)->Arg(100)->Arg(1000)->Arg(10000);

// The same line from Dad's eye to the boy's aim point in a bare Bullet collision world holding the
// test house's boxes and the boy's capsule: the library's own cost of the sight's one query.
void BM_RawBulletSightLine(benchmark::State& state) {
    TestHouse house;
    if (!house.Ready()) {
        state.SkipWithError("the test house did not load");
        return;
    }
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    const auto add = [&](std::unique_ptr<btCollisionShape> shape, glm::vec3 at) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape.get());
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
        world.addCollisionObject(object.get());
        shapes.push_back(std::move(shape));
        objects.push_back(std::move(object));
    };
    for (const auto& object : house.app.World().Objects()) {
        if (const auto* box = object->GetComponent<engine::BoxCollider>();
            box != nullptr && !box->IsTrigger()) {
            const glm::vec3 half = box->Size() * 0.5f;
            add(std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z)),
                object->GetTransform().Position());
        }
    }
    add(std::make_unique<btCapsuleShape>(0.35f, 1.1f), {4.f, 0.9f, 0.f});
    world.updateAabbs();
    const btVector3 eye(0.f, 1.6f, 0.f);
    const btVector3 aim(4.f, 0.5f, 0.f);
    const auto count = state.range(0);
    for (auto _ : state) {
        for (auto i = count; i > 0; --i) {
            btCollisionWorld::ClosestRayResultCallback result(eye, aim);
            world.rayTest(eye, aim, result);
            benchmark::DoNotOptimize(result.m_collisionObject);
        }
    }
    for (const auto& object : objects) {
        world.removeCollisionObject(object.get());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RawBulletSightLine)->Arg(100)->Arg(1000)->Arg(10000);

// One frame of the whole test house with both parents chasing the boy, who is put back at the far
// end of the corridor whenever one comes within 2 m, so the chase never ends in a catch. The house
// is of fixed size; the per-agent cost at scale is BM_NavigationAgentsStep's.
void BM_TestHouseChaseFrame(benchmark::State& state) {
    TestHouse house;
    if (!house.Ready()) {
        state.SkipWithError("the test house did not load");
        return;
    }
    engine::CharacterController& boy = house.player->CharacterController();
    const glm::vec3 ends[2] = {{-8.f, 0.f, 0.f}, {8.f, 0.f, 0.f}};
    int end = 0;
    house.Place(boy, ends[end], 0.f);
    house.mom->BotVision().onSawPlayer.Raise(boy, false);
    house.dad->BotVision().onSawPlayer.Raise(boy, false);
    house.Step(2);
    int laps = 0;
    for (auto _ : state) {
        house.app.Step(Frame);
        const glm::vec3 at = boy.GetTransform().Position();
        for (game::Bot* bot : {house.mom, house.dad}) {
            if (glm::distance(bot->GetTransform().Position(), at) < 2.f) {
                end = 1 - end;
                house.Place(boy, ends[end], 0.f);
                ++laps;
                break;
            }
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["laps"] = laps;
    state.counters["chasing"] =
        house.mom->BotMover().IsChasing() && house.dad->BotMover().IsChasing() ? 1 : 0;
}
BENCHMARK(BM_TestHouseChaseFrame);

}  // namespace

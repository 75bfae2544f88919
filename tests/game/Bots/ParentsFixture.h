#pragma once

#include <nlohmann/json.hpp>

#include <glm/geometric.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/math/Rotation.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/FieldReadContext.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/Bots/Bot.h"
#include "game/Bots/BotMover.h"
#include "game/Bots/BotVision.h"
#include "game/Bots/RoomChecker.h"
#include "game/Infrastructure/StandInParents.h"
#include "game/Player/Player.h"
#include "support/GameFixture.h"

namespace bots_test {

inline constexpr float Frame = 1.f / 60.f;

/// The test house of the game's content, reached from the first scene: the boy in his room at
/// (-7, 0, 4), Mom in the kitchen at (5, 0, 4), Dad in the living room at (6, 0, -4), both built
/// and registered by the scene's stand-in. The corridor runs along x between z = -1.5 and 1.5.
/// Parents: walking 1.5 m/s, running 3.5 (Dad 4), catch distance 1, wait 2 s (Dad 3); sight 8 m,
/// view angle 60, close range 1.5, eye 1.6 m up.
class ParentsFixture : public testing_support::GameFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.LoadFirstScene());
        Seconds(1.5f);
        app.Content().LoadSceneAsync("scenes/testhouse.json");
        Seconds(0.5f);
        player = Find<game::Player>();
        parents = Find<game::StandInParents>();
        room = Find<game::RoomChecker>();
        ASSERT_TRUE(player && parents && room && parents->Client());
        mom = Object("Mom").GetComponent<game::Bot>();
        dad = Object("Dad").GetComponent<game::Bot>();
        ASSERT_TRUE(mom && dad);
        player->SetHealth(3);
    }

    engine::GameObject& Object(std::string_view name) {
        for (const auto& object : World().Objects()) {
            if (object->Name() == name) {
                return *object;
            }
        }
        throw std::runtime_error("no object " + std::string(name) + " in the test house");
    }

    engine::CharacterController& Boy() { return player->CharacterController(); }

    /// Puts the boy at `position` (on the floor) as a teleport does, and syncs the queries.
    void PlaceBoy(glm::vec3 position) {
        engine::CharacterController& body = Boy();
        body.SetEnabled(false);
        body.GetTransform().SetPosition(position);
        body.SetEnabled(true);
        World().FindModule<engine::PhysicsWorld>()->SyncTransforms();
    }

    /// Puts a parent at `position` facing `yaw` degrees (0 is +z, 90 is +x), at rest.
    void PlaceParent(game::Bot& bot, glm::vec3 position, float yaw) {
        engine::NavMeshAgent& agent = bot.BotMover().Agent();
        agent.SetEnabled(false);
        agent.GetTransform().SetPositionAndRotation(position, engine::math::FromEuler({0.f, yaw, 0.f}));
        agent.SetEnabled(true);
        World().FindModule<engine::PhysicsWorld>()->SyncTransforms();
    }

    /// Sets a serialised field as content would (private parts and lines of the templates).
    void SetField(engine::Object& target, std::string_view field, const char* json) {
        std::vector<engine::ContentError> errors;
        engine::FieldReadContext context(app.Types(), app.Library(), errors);
        const engine::TypeInfo* type = app.Types().Find(target.TypeName());
        ASSERT_NE(type, nullptr);
        const engine::FieldInfo* info = type->FindField(field);
        ASSERT_NE(info, nullptr) << field;
        info->Read(target, nlohmann::json::parse(json), context);
        ASSERT_TRUE(errors.empty()) << errors.front().Format();
    }

    /// Steps until `done` holds or `seconds` pass; returns whether it held.
    template <class F>
    bool RunUntil(float seconds, F&& done) {
        for (float time = 0.f; time < seconds; time += Frame) {
            if (done()) {
                return true;
            }
            app.Step(Frame);
        }
        return done();
    }

    game::Player* player = nullptr;
    game::StandInParents* parents = nullptr;
    game::RoomChecker* room = nullptr;
    game::Bot* mom = nullptr;
    game::Bot* dad = nullptr;
};

}  // namespace bots_test

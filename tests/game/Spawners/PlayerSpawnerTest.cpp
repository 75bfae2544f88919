/*
 * Checks how the boy gets into a level: built from the spawner's template at the spawner's pose,
 * placed at the top of the scene and constructed with the level's difficulty and inventory. Two
 * tests follow him further, to a continue and to a victory. The others cover failure at two
 * stages: a bad template named in the scene makes the load fail, while one that shows itself only
 * when the boy is built sends the running game back to the menu.
 */
#include "game/Spawners/PlayerSpawner.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/content/ContentError.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/FieldInfo.h"
#include "engine/reflect/FieldReadContext.h"
#include "engine/reflect/TypeInfo.h"
#include "game/Inventory/Inventory.h"
#include "game/Level/LevelFixture.h"
#include "game/Player/Player.h"

namespace {

class PlayerSpawnerTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        Enter("scenes/testlevel.json");
        ASSERT_TRUE(Until("level player built", 1.f));
        spawner = &On<game::PlayerSpawner>("PlayerSpawner");
        ASSERT_TRUE(spawner->GetPlayer());
        player = spawner->GetPlayer().Get();
    }

    game::PlayerSpawner* spawner = nullptr;
    game::Player* player = nullptr;
};

TEST_F(PlayerSpawnerTest, BuildsTheBoyAtItsPoseAtTheTopOfTheSceneAndConstructsHim) {
    const engine::Transform& body = player->GetTransform();
    EXPECT_EQ(body.Parent(), nullptr) << "not under the spawner";
    EXPECT_LT(glm::distance(body.Position(), spawner->GetTransform().Position()), 1e-4f);
    // A quaternion and its negative are the same turn, hence the absolute value. A dot product
    // above 0.9999 means the two differ by less than about 1.6 degrees.
    EXPECT_GT(std::abs(glm::dot(body.Rotation(), spawner->GetTransform().Rotation())), 0.9999f);
    EXPECT_EQ(player->Health(), 1) << "Normal difficulty";
    EXPECT_EQ(TraceCount("inventory bar -,-,-,-,-"), 1u) << "the item bar follows the level's inventory";
}

TEST_F(PlayerSpawnerTest, AContinueBringsTheBoyBackToTheSpawnersPose) {
    // Normal difficulty gives one life, with which Die would lead to no continue.
    player->SetHealth(3);
    engine::CharacterController& body = player->CharacterController();
    body.SetEnabled(false);
    body.GetTransform().SetPositionAndRotation({-3.f, 0.f, 0.f}, engine::math::FromEuler({0.f, 90.f, 0.f}));
    body.SetEnabled(true);
    // Hands the new pose to the physics world now, so that the catch does not start from the old
    // one.
    World().FindModule<engine::PhysicsWorld>()->SyncTransforms();
    player->Die();
    ASSERT_TRUE(Until("player continue", 4.f));
    // The spawner's place in the test level, 4 m away in both x and z from where the boy was put
    // above.
    EXPECT_LT(glm::distance(body.GetTransform().Position(), glm::vec3(-7.f, 0.f, 4.f)), 1e-3f);
}

TEST_F(PlayerSpawnerTest, TheBoysVictoryStopsTheLevelMusic) {
    auto& music = On<engine::AudioSource>("Music");
    ASSERT_TRUE(music.IsPlaying());
    player->Victory();
    EXPECT_EQ(TraceCount("level won"), 1u);
    // The order counts too: the level reports the win first and stops its music afterwards.
    EXPECT_LT(IndexOf("level won"), IndexOf("audio stop \"level_music\" source \"Music\""));
    EXPECT_FALSE(music.IsPlaying());
}

// A boy that cannot be built would leave the curtain down for ever: the game goes back to the menu.
struct BrokenBoyCase {
    const char* scene;
    const char* error;
};

class PlayerSpawnerBrokenTest : public level_test::LevelFixture,
                                public ::testing::WithParamInterface<BrokenBoyCase> {};

TEST_P(PlayerSpawnerBrokenTest, GoesBackToTheMenu) {
    const BrokenBoyCase& param = GetParam();
    // The level is entered behind a lowered curtain, so the fade-out at the end of the test has
    // something to lift.
    CurtainDown();
    Enter(param.scene);
    // Only a menu loaded after the level's start counts, so the searches below begin here.
    const std::size_t entered = IndexOf("level start");
    const auto& lines = World().GetTrace().Lines();
    // IndexOf gives the number of lines when nothing matches. That number grows with the trace, so
    // lines is a reference and its size is read afresh in each round. The loop ends with the menu
    // or after 180 frames.
    for (int i = 0; i < 180 && IndexOf("scene loaded scenes/menu.json", entered) == lines.size(); ++i) {
        Frames(1);
    }
    const std::size_t menu = IndexOf("scene loaded scenes/menu.json", entered);
    ASSERT_LT(menu, lines.size()) << "back to the menu";
    EXPECT_EQ(TraceCount(param.error), 1u);
    EXPECT_EQ(TraceCount("level player built"), 0u);
    Seconds(2.f);
    EXPECT_LT(IndexOf("curtain fade-out end", menu), lines.size()) << "the menu lifts the curtain";
}

INSTANTIATE_TEST_SUITE_P(Templates, PlayerSpawnerBrokenTest,
                         ::testing::Values(BrokenBoyCase{
                             "scenes/level_broken_player.json",
                             "the boy cannot be built from templates/broken_boy.json (it did not load); "
                             "back to the menu"}));

// A template whose root has no Player is refused with the level, at the spawner's field.
TEST_F(PlayerSpawnerTest, ATemplateWithoutAPlayerOnItsRootFailsTheLevelsLoad) {
    std::vector<engine::ContentError> errors;
    EXPECT_FALSE(app.Content().LoadScene("scenes/level_no_player.json", &errors));
    ASSERT_EQ(errors.size(), 1u);
    // The path counts objects and components in the scene file: the seventh object, its first
    // component. Reordering the objects of that scene changes this text.
    EXPECT_TRUE(errors[0].Format().starts_with(
        "scenes/level_no_player.json:/objects/6/components/0/fields/_assetToSpawn: "
        "templates/hint_marker.json has no Player on its root object"))
        << errors[0].Format();
}

// The same template given by code, where no load checks it: the copy is thrown away and the game
// goes back to the menu.
TEST_F(PlayerSpawnerTest, ABoyWithoutAPlayerGivenByCodeGoesBackToTheMenu) {
    std::vector<engine::ContentError> errors;
    engine::FieldReadContext context(app.Types(), app.Library(), errors);
    // Sets the field by reflection from JSON, as content would. The reference itself reads without
    // errors; that the template has no Player comes out only at Spawn.
    app.Types()
        .Of<game::PlayerSpawner>()
        ->FindField("_assetToSpawn")
        ->Read(*spawner, nlohmann::json("templates/hint_marker.json"), context);
    ASSERT_TRUE(errors.empty());
    // Spawn gets a pointer to it, so it has to live through the frames that Until runs below.
    game::Inventory inventory;
    // Lines before this one are left out, so a menu loaded earlier cannot satisfy the wait.
    const std::size_t from = World().GetTrace().Lines().size();
    spawner->Spawn(&inventory, {}, nullptr);
    ASSERT_TRUE(Until("scene loaded scenes/menu.json", 4.f, from)) << "back to the menu";
    EXPECT_EQ(TraceCount("PlayerSpawner 'PlayerSpawner': the boy cannot be built from "
                         "templates/hint_marker.json (it has no Player on its root object); back to "
                         "the menu"),
              1u);
}

}  // namespace

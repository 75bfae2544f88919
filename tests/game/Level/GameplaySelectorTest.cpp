/*
 * Checks that a scene with two level roots runs the one matching the level set in the entry
 * object, and that the choice is made before either root starts. For that reason each test sets
 * the level before Enter loads the scene. The parameterised suite makes the same checks for Home
 * and Christmas, while the second suite looks at the sky and the music, both for Christmas and for
 * a level that leaves them alone.
 */
#include "game/Level/GameplaySelector.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/device/Sky.h"
#include "game/Infrastructure/Entry.h"
#include "game/Level/Gameplay.h"
#include "game/Level/LevelFixture.h"
#include "game/Player/Player.h"

namespace {

// chosen and other name root objects within the same scene; boyAt and music are what the chosen
// root must bring about.
struct VariantCase {
    game::Level level;
    const char* chosen;
    const char* other;
    glm::vec3 boyAt;
    const char* music;
};

class GameplaySelectorTest : public level_test::LevelFixture,
                             public ::testing::WithParamInterface<VariantCase> {};

TEST_P(GameplaySelectorTest, SwitchesTheRootsBeforeEitherStarts) {
    const VariantCase& param = GetParam();
    game::Entry::Instance->Level = param.level;
    Enter("scenes/level_christmas.json");
    ASSERT_TRUE(Until("task \"Window\" started", 2.f));

    EXPECT_EQ(TraceCount(std::string("level variant \"") + param.chosen + "\""), 1u);
    EXPECT_TRUE(On<game::Gameplay>(param.chosen).HasStarted());
    // Read after the chosen root's first task has started, so the other root has had the same time
    // to start.
    EXPECT_FALSE(On<game::Gameplay>(param.other).HasStarted()) << "the other root never starts";
    EXPECT_EQ(TraceCount("level start"), 1u);
    EXPECT_EQ(TraceCount("level player built"), 1u) << "one boy only";
    auto* player = Find<game::Player>();
    ASSERT_NE(player, nullptr);
    // The two starting points lie about 1.12 apart (1 in x, 0.5 in z), so a boy placed by the
    // wrong root is far outside this tolerance.
    EXPECT_LT(glm::distance(player->GetTransform().Position(), param.boyAt), 1e-3f);
    const auto& music = On<engine::AudioSource>("Music");
    ASSERT_TRUE(music.Clip());
    EXPECT_EQ(music.Clip()->Name(), param.music);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(World().Log().ErrorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, GameplaySelectorTest,
    ::testing::Values(
        VariantCase{game::Level::Home, "Level", "ChristmasLevel", {-7.f, 0.f, 4.f}, "level_music"},
        VariantCase{
            game::Level::Christmas, "ChristmasLevel", "Level", {-6.f, 0.f, 4.5f}, "christmas_music"}));

class GameplaySelectorSkyTest : public level_test::LevelFixture {};

TEST_F(GameplaySelectorSkyTest, ChristmasDressesTheSceneBeforeTheRootStarts) {
    game::Entry::Instance->Level = game::Level::Christmas;
    Enter("scenes/level_christmas.json");
    ASSERT_TRUE(Until("level player built", 1.f));
    const auto* sky = World().FindModule<engine::Sky>();
    ASSERT_NE(sky, nullptr);
    ASSERT_TRUE(sky->Material());
    EXPECT_EQ(sky->Material()->Name(), "christmas_sky");
    // A missing sky or music line would give an index equal to the line count, which is not below
    // that of the level start, so the check fails then too.
    EXPECT_LT(IndexOf("sky \"christmas_sky\""), IndexOf("level start"));
    EXPECT_LT(IndexOf("audio play \"christmas_music\" source \"Music\""), IndexOf("level start"));
}

TEST_F(GameplaySelectorSkyTest, AnotherLevelLeavesSkyAndMusicAsTheSceneHasThem) {
    // A level that is neither Home nor Christmas still gets its boy, but no sky material is set
    // and the Christmas music is not played.
    game::Entry::Instance->Level = game::Level::School;
    Enter("scenes/level_christmas.json");
    ASSERT_TRUE(Until("level player built", 1.f));
    EXPECT_FALSE(World().FindModule<engine::Sky>()->Material());
    EXPECT_EQ(TraceCount("sky "), 0u);
    EXPECT_EQ(TraceCount("christmas_music"), 0u);
}

}  // namespace

#include "game/Level/NavMeshCoverage.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/Infrastructure/Entry.h"
#include "game/Level/LevelFixture.h"
#include "support/GameFixture.h"

namespace {

/// The trace lines of the error channel that speak of the navigation mesh.
std::vector<std::string> MeshErrors(engine::World& world) {
    std::vector<std::string> errors;
    for (const std::string& line : world.GetTrace().Lines()) {
        if (line.find(" error ") != std::string::npos && line.find("navigation mesh") != std::string::npos) {
            errors.push_back(line);
        }
    }
    return errors;
}

bool AnyContains(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

class NavMeshCoverageTest : public level_test::LevelFixture {};

// One check point on the floor and one above it, an idle spot a little above the floor (within
// reach), a check point of a task under an inactive root, and level-event targets on and off the
// mesh: only the places out of reach are named, each with what sends a parent there.
TEST_F(NavMeshCoverageTest, TheLevelNamesEachPlaceOffTheMeshWithItsSenderAndDistance) {
    Enter("scenes/level_off_mesh.json");
    ASSERT_TRUE(Until("level player built", 2.f));

    const std::vector<std::string> errors = MeshErrors(World());
    EXPECT_EQ(errors.size(), 3u);
    const std::string fix = " from the navigation mesh; move it onto the floor parents walk on";
    EXPECT_TRUE(AnyContains(
        errors, "level_off_mesh: check point \"CheckHigh\" (SimpleInteractTask \"Drawer\") is 2.4 m" + fix));
    EXPECT_TRUE(AnyContains(
        errors, "level_off_mesh: check point \"CheckShelf\" (TaskItem \"SpareShelf\") is 1.0 m" + fix))
        << "a task under an inactive root is checked too";
    EXPECT_TRUE(AnyContains(errors,
                            "level_off_mesh: target \"Garden\" (SimpleEvent \"SendDad\" calls BotSpawner "
                            "\"DadSpawner\".SetBotTarget) is more than 10.0 m" +
                                fix));
    for (const char* covered :
         {"check point \"CheckCorridor\"", "home \"CheckKitchen\"", "idle spot \"Armchair\"",
          "spawn point \"MomSpawner\"", "spawn point \"DadSpawner\""}) {
        EXPECT_FALSE(AnyContains(errors, covered)) << covered;
    }
    // Mom's and Dad's spawners, the idle spot, three check points and two targets of the event.
    EXPECT_EQ(TraceCount("level navigation covers 5 of 8 parent places"), 1u);
    EXPECT_LT(IndexOf("level navigation covers"), IndexOf("level player built"));
}

TEST_F(NavMeshCoverageTest, ALevelWithoutAMeshSaysSoOnce) {
    Enter("scenes/level_no_mesh.json");
    ASSERT_TRUE(Until("level player built", 2.f));
    const std::vector<std::string> errors = MeshErrors(World());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(
        errors[0].find("level_no_mesh: there is no navigation mesh, so parents reach none of the 1 "
                       "places they are sent to, the first being spawn point \"MomSpawner\" (BotSpawner)"),
        std::string::npos)
        << errors[0];
    EXPECT_EQ(TraceCount("level navigation covers 0 of 1 parent places"), 1u);
}

TEST_F(NavMeshCoverageTest, ALevelWithoutParentsChecksNothing) {
    Enter("scenes/level_no_parents.json");
    ASSERT_TRUE(Until("level player built", 2.f));
    EXPECT_EQ(TraceCount("level navigation covers"), 0u);
    EXPECT_TRUE(MeshErrors(World()).empty());
}

struct ActCase {
    const char* scene;
    game::Level level;
};

class ShippedActCoverageTest : public testing_support::GameFixture,
                               public ::testing::WithParamInterface<ActCase> {};

// Every place the shipped acts send a parent to lies on their navigation mesh.
TEST_P(ShippedActCoverageTest, EveryParentPlaceIsOnTheMesh) {
    ASSERT_TRUE(app.LoadFirstScene());
    Seconds(1.5f);
    ASSERT_TRUE(game::Entry::Instance);
    game::Entry::Instance->SetLevel(GetParam().level);
    ASSERT_TRUE(app.Content().LoadScene(GetParam().scene));
    Frames(2);

    std::smatch found;
    std::string line;
    for (const std::string& candidate : World().GetTrace().Lines()) {
        if (candidate.find("level navigation covers") != std::string::npos) {
            line = candidate;
        }
    }
    ASSERT_TRUE(std::regex_search(line, found, std::regex("covers (\\d+) of (\\d+) parent places"))) << line;
    EXPECT_EQ(found[1], found[2]) << line;
    EXPECT_GE(std::stoi(found[2]), 6) << "spawn points, check points and idle spots at least";
    for (const std::string& error : MeshErrors(World())) {
        ADD_FAILURE() << error;
    }
}

INSTANTIATE_TEST_SUITE_P(Acts, ShippedActCoverageTest,
                         ::testing::Values(ActCase{"scenes/act1.json", game::Level::Home},
                                           ActCase{"scenes/act1.json", game::Level::Christmas},
                                           ActCase{"scenes/act2.json", game::Level::School},
                                           ActCase{"scenes/act3.json", game::Level::Village},
                                           ActCase{"scenes/act4.json", game::Level::Shelter}));

}  // namespace

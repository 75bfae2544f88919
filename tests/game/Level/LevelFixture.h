#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "game/Infrastructure/Curtain.h"
#include "game/Infrastructure/Entry.h"
#include "support/GameFixture.h"

namespace level_test {

/// A copy of the game's content with tests/data/level laid over it, in a folder of its own that
/// goes with it; a base of its own so that the folder exists before the application reads it.
class LevelContent {
public:
    LevelContent() {
        static std::atomic<int> counter{0};
        dir = std::filesystem::temp_directory_path() /
              ("tiptoe_level_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(dir);
        const auto options =
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;
        std::filesystem::copy(TIPTOE_DEFAULT_CONTENT_DIR, dir, options);
        std::filesystem::copy(std::string(TIPTOE_TEST_DATA_DIR) + "/level", dir, options);
    }
    ~LevelContent() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    LevelContent(const LevelContent&) = delete;
    LevelContent& operator=(const LevelContent&) = delete;

    std::filesystem::path dir;
};

/// The game's content with the small level scenes of tests/data/level laid over it (variants of
/// the test level: no parents, only Dad, a Mom spawner that builds Dad, a boy's template without a
/// Player or with errors, the Christmas pair of roots, places parents are sent to off the navigation
/// mesh, no walkable floor; a menu with the settings panel and a miswired
/// one), copied into a folder of the test's own.
/// SetUp starts from the first scene, as a player would, so that the curtain and the scene loader
/// exist; Enter then loads a level scene.
class LevelFixture : private LevelContent, public testing_support::GameFixture {
protected:
    LevelFixture() : GameFixture(dir.string()) {}

    void SetUp() override {
        ASSERT_TRUE(app.LoadFirstScene());
        Seconds(1.5f);
        ASSERT_TRUE(game::Entry::Instance);
    }

    /// Brings the curtain down, as the scene loader does before it loads an act.
    void CurtainDown() {
        auto* curtain = Find<game::Curtain>();
        ASSERT_NE(curtain, nullptr);
        const std::size_t from = World().GetTrace().Lines().size();
        curtain->ShowCurtain({});
        ASSERT_TRUE(Until("curtain fade-in end", 3.f, from));
    }

    /// Asks for `scene` as the game does and steps until it has loaded.
    void Enter(std::string_view scene) {
        app.Content().LoadSceneAsync(std::string(scene));
        for (int i = 0; i < 600 && TraceCount("scene loaded " + std::string(scene)) == 0; ++i) {
            Frames(1);
        }
        ASSERT_EQ(TraceCount("scene loaded " + std::string(scene)), 1u);
    }

    /// Steps frame by frame until a trace line at or after `from` contains `text`, at most `seconds`.
    bool Until(std::string_view text, float seconds, std::size_t from = 0) {
        const auto& lines = World().GetTrace().Lines();
        for (int i = 0; i < static_cast<int>(seconds * 60.f) && IndexOf(text, from) == lines.size(); ++i) {
            Frames(1);
        }
        return IndexOf(text, from) < lines.size();
    }
};

}  // namespace level_test

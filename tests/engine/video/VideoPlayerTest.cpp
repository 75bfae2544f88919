/*
 * Checks how a file name is joined to a data folder without leaving it, and how a video player
 * reacts to good and bad sources. The join runs through a table of folders, names and expected
 * paths. The player tests share a fixture that builds a world with a device pointing at the test
 * data folder and one object carrying the player, then judge it by its return values and by the
 * lines left in the world's trace.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/video/DataFolderPath.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoTypes.h"

namespace {

TEST(DataFolderPathTest, JoinsInsideTheFolderAndRefusesWhatLeavesIt) {
    struct Case {
        const char* folder;
        const char* name;
        const char* joined;  // empty when refused
    };
    const Case cases[] = {
        {"/app/data", "clip.mp4", "/app/data/clip.mp4"},
        {"/app/data/", "clip.mp4", "/app/data/clip.mp4"},
        {"/app/data", "tv/./clip.mp4", "/app/data/tv/clip.mp4"},
        {"/app/data", "tv/../clip.mp4", "/app/data/clip.mp4"},
        {"/app/data", "/app/data/clip.mp4", "/app/data/clip.mp4"},  // absolute, taken as it is
        {"/app/data", "../secret.mp4", ""},
        {"/app/data", "tv/../../secret.mp4", ""},
        {"/app/data", "/etc/passwd", ""},
        {"/app/data", "/app/database/clip.mp4", ""},  // a sibling sharing the prefix
        {"/app/data", "", ""},
        {"/app/data", ".", ""},
        {"", "clip.mp4", ""},
        {"relative/data", "clip.mp4", "relative/data/clip.mp4"},
        {"relative/data", "../../clip.mp4", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.folder) + " + " + test.name);
        const engine::DataFolderPath path = engine::DataFolderPath::Join(test.folder, test.name);
        EXPECT_EQ(path.path, test.joined);
        // Path and problem go together: a refused name has an empty path and a non-empty problem,
        // an accepted one the reverse.
        EXPECT_EQ(path.IsRefused(), !path.problem.empty());
    }
    // The explicit length keeps the zero byte inside the name; built from the bare literal, the
    // string would be just "a", an ordinary name.
    EXPECT_TRUE(engine::DataFolderPath::Join("/app/data", std::string("a\0b", 3)).IsRefused());
}

class VideoPlayerTest : public ::testing::Test {
protected:
    VideoPlayerTest() {
        engine::RegisterVideoTypes(types);
        world.AddModule<engine::Device>().SetReadOnlyDataFolder(TIPTOE_TEST_DATA_DIR "/video");
        player = &world.CreateGameObject("TV").AddComponent<engine::VideoPlayer>();
    }
    [[nodiscard]] std::size_t Count(const std::string& text) {
        std::size_t count = 0;
        for (const std::string& line : world.GetTrace().Lines()) {
            // A line counts once, even if it holds the text twice.
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // Must stay declared before world, whose initializer takes it: members are built in
    // declaration order.
    engine::TypeRegistry types;
    engine::World world{types, 1};
    engine::VideoPlayer* player = nullptr;
};

TEST_F(VideoPlayerTest, PlaysAnExistingFileNamedRelativeToTheDataFolder) {
    player->SetUrl(TIPTOE_TEST_DATA_DIR "/video/clip.video");
    player->SetLooping(true);
    EXPECT_TRUE(player->Play());
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(Count("video \"TV\" plays \"clip.video\" looping"), 1u);
    player->Stop();
    // The repeated stop has nothing left to end, so the trace keeps a single "stops" line.
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(Count("video \"TV\" stops"), 1u);
}

TEST_F(VideoPlayerTest, MissingSourceOrFileIsAWarningAndPlaysNothing) {
    EXPECT_FALSE(player->Play());
    player->SetUrl(TIPTOE_TEST_DATA_DIR "/video/missing.video");
    EXPECT_FALSE(player->Play());
    player->SetUrl(TIPTOE_TEST_DATA_DIR "/video");  // a folder is no video
    EXPECT_FALSE(player->Play());
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(Count("warning VideoPlayer 'TV': no video source is set"), 1u);
    EXPECT_EQ(Count("no video file \"missing.video\""), 1u);
    EXPECT_EQ(Count(" plays "), 0u);
    EXPECT_EQ(world.Log().ErrorCount(), 0u);
}

}  // namespace

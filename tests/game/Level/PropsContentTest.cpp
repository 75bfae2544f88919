#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/core/GameObject.h"
#include "game/Level/TV.h"
#include "support/GameFixture.h"

namespace {

// Bad wiring and bad values of the scene props, over the small scenes of tests/data/game.
class PropsContentTest : public testing_support::GameSceneFixture {};

TEST_F(PropsContentTest, PracticePeriodOfZeroIsRefusedAtItsField) {
    std::vector<engine::ContentError> errors;
    EXPECT_FALSE(app.Content().LoadScene("scenes/ad_timer_bad.json", &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(
        errors[0].Format().find("scenes/ad_timer_bad.json:/objects/0/components/0/fields/_interstitialTime"),
        std::string::npos)
        << errors[0].Format();
    EXPECT_NE(errors[0].Format().find("above 0"), std::string::npos) << errors[0].Format();
}

// What the check can judge without the app's folder fails the load at its field: a relative name
// that climbs out, no player, no name.
TEST_F(PropsContentTest, TelevisionWithoutItsPlayerOrNameOrWithARelativePathOutIsRefusedAtItsField) {
    std::vector<engine::ContentError> errors;
    EXPECT_FALSE(app.Content().LoadScene("scenes/tv_unwired.json", &errors));
    const std::vector<std::string> expected = {
        "scenes/tv_unwired.json:/objects/0/components/1/fields/fileName: refused: \"../project.json\" leads "
        "out of the read-only data folder",
        "scenes/tv_unwired.json:/objects/1/components/0/fields/_videoPlayer: not set",
        "scenes/tv_unwired.json:/objects/2/components/1/fields/fileName: empty",
    };
    ASSERT_EQ(errors.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(errors[i].Format().starts_with(expected[i])) << errors[i].Format();
    }
}

// A missing file and an absolute name out of the folder show only at start, where they warn and
// play nothing; a set without its player, made by code where no load checks it, is named there.
TEST_F(PropsContentTest, TelevisionWithoutItsFileOrWithAPathOutOfTheFolderWarnsAndPlaysNothing) {
    Load("scenes/tv.json");
    AddWithFields<game::TV>(World().CreateGameObject("UnwiredTV"), R"({"fileName": "clip.video"})");
    Frames(1);
    EXPECT_EQ(TraceCount(" plays "), 0u);
    EXPECT_EQ(TraceCount("warning VideoPlayer 'MissingTV': no video file \"nothing_here.video\""), 1u);
    EXPECT_EQ(TraceCount("warning TV 'AbsoluteTV': fileName refused: \"/etc/hostname\" leads out"), 1u);
    EXPECT_EQ(TraceCount("error TV 'UnwiredTV': _videoPlayer is not set"), 1u);
}

}  // namespace

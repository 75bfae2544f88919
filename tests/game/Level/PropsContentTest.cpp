#include <algorithm>

#include "engine/content/ContentError.h"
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

TEST_F(PropsContentTest, TelevisionWithoutItsFileOrWithAPathOutOfTheFolderWarnsAndPlaysNothing) {
    Load("scenes/tv.json");
    Frames(1);
    EXPECT_EQ(TraceCount(" plays "), 0u);
    EXPECT_EQ(TraceCount("warning VideoPlayer 'MissingTV': no video file \"nothing_here.video\""), 1u);
    EXPECT_EQ(TraceCount("warning TV 'EscapingTV': fileName refused: \"../project.json\" leads out of the "
                         "read-only data folder"),
              1u);
    EXPECT_EQ(TraceCount("warning TV 'AbsoluteTV': fileName refused: \"/etc/hostname\" leads out"), 1u);
    EXPECT_EQ(TraceCount("error TV 'UnwiredTV': _videoPlayer is not set"), 1u);
}

}  // namespace

/*
 * Drives an ad service through the shared fixture and checks its settings, frame limits, retries
 * and finish calls by reading traced lines, logged errors and recorded events. A test that needs
 * loads calls Build first and then advances with Frames; the recorded events begin with the frame
 * number they happened on.
 */
#include <gtest/gtest.h>

#include "AdFixture.h"

using ads_testing::AdFixture;
using ads_testing::Strings;

namespace {

class AdServiceTest : public ::testing::Test, protected AdFixture {};

TEST_F(AdServiceTest, PauseOnBackgroundDefaultsOnAndEverySetIsTraced) {
    EXPECT_TRUE(service.Settings().PauseOnBackground());
    service.Settings().SetPauseOnBackground(false);
    EXPECT_FALSE(service.Settings().PauseOnBackground());
    EXPECT_EQ(AdLines(), (Strings{"settings pause-on-background off"}));
    EXPECT_FALSE(engine::AdService::Version.empty());
}

TEST_F(AdServiceTest, FrameCountsBelowTheirMinimumAreReportedAndClamped) {
    service.SetLoadFrames(0);
    service.SetShowFrames(-2);
    EXPECT_EQ(service.Behaviour().loadFrames, 1);
    EXPECT_EQ(service.Behaviour().showFrames, 0);
    engine::AdBehaviour behaviour;
    behaviour.loadFrames = -5;
    service.SetBehaviour(behaviour);
    EXPECT_EQ(service.Behaviour().loadFrames, 1);
    // Three values were too low, 0, -2 and -5, and each is reported once, whether it came through
    // its own setter or inside a whole behaviour.
    EXPECT_EQ(world.Log().ErrorCount(), 3u);
    EXPECT_EQ(ads_testing::ChannelLines(world, "error").front(),
              "ads: behaviour loadFrames = 0 is below its minimum 1; using 1.");
}

TEST_F(AdServiceTest, ABehaviourThatRestoresFillRetriesTheFailedLoads) {
    engine::AdBehaviour dry;
    dry.fill = false;
    dry.loadFrames = 2;
    service.SetBehaviour(dry);
    Build();
    Frames(2);
    EXPECT_EQ(events, (Strings{"2 interstitial failed No fill", "2 rewarded failed No fill"}));
    // With loadFrames at 2 both loads have failed on frame 2; clearing the list leaves only the
    // retry, which succeeds one frame later, on frame 3.
    events.clear();
    service.SetBehaviour(engine::AdBehaviour{});
    Frames(1);
    EXPECT_EQ(events, (Strings{"3 interstitial loaded", "3 rewarded loaded"}));
}

TEST_F(AdServiceTest, FinishingWithNoAdOnScreenWarnsAndReturnsFalse) {
    Build();
    EXPECT_FALSE(service.CompleteShownAd());
    EXPECT_FALSE(service.CloseShownAd());
    EXPECT_EQ(
        ads_testing::ChannelLines(world, "warning"),
        (Strings{"ads: CompleteShownAd found no ad on screen; show an interstitial or a rewarded ad first.",
                 "ads: CloseShownAd found no ad on screen; show an interstitial or a rewarded ad first."}));
    EXPECT_EQ(world.Log().ErrorCount(), 0u);
}

}  // namespace

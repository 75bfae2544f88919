/*
 * Drives the ad manager through loading, showing, finishing and destruction, one frame at a time.
 * Two records are compared: events, where each entry starts with its frame number, and the ads
 * trace channel. Neither Forget nor a second Build resets the frame count, so an expected number
 * is the sum of all frames stepped before it. Unless a test sets other values, a load takes 1
 * frame, a show takes 1 frame, and a rewarded ad is watched to the end.
 */
#include <gtest/gtest.h>

#include "AdFixture.h"

using ads_testing::AdFixture;
using ads_testing::Strings;
using engine::AdFormat;

namespace {

class AdManagerTest : public ::testing::Test, protected AdFixture {};

TEST_F(AdManagerTest, BothFormatsLoadByThemselvesOnALaterFrameInterstitialFirst) {
    // With 3 load frames nothing may arrive by frame 2, and both formats must arrive at frame 3,
    // the interstitial first.
    service.SetLoadFrames(3);
    Build();
    EXPECT_EQ(AdLines(), (Strings{"manager built"}));
    EXPECT_TRUE(events.empty());  // never inside Build
    Frames(2);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(manager->IsLoaded(AdFormat::Interstitial));
    Frames(1);
    EXPECT_EQ(events, (Strings{"3 interstitial loaded", "3 rewarded loaded"}));
    EXPECT_EQ(AdLines(), (Strings{"manager built", "interstitial loaded", "rewarded loaded"}));
    EXPECT_TRUE(manager->IsLoaded(AdFormat::Interstitial));
    EXPECT_TRUE(manager->IsLoaded(AdFormat::Rewarded));
}

TEST_F(AdManagerTest, WithoutFillEveryLoadFailsWithTheMessageUntilFillReturns) {
    Build();
    // Fill is read when the load finishes, so turning it off after the build still counts.
    service.SetFill(false);
    service.SetFailureMessage("Network down");
    Frames(1);
    EXPECT_EQ(events, (Strings{"1 interstitial failed Network down", "1 rewarded failed Network down"}));
    EXPECT_EQ(AdLines(), (Strings{"manager built", "interstitial failed \"Network down\"",
                                  "rewarded failed \"Network down\""}));

    Forget();
    Frames(10);  // a failed load does not retry by itself
    EXPECT_TRUE(events.empty());
    manager->ShowRewarded();
    EXPECT_EQ(AdLines(), (Strings{"rewarded not ready"}));

    Forget();
    // The clock stands at 1 + 10 = 11 here, so the retry that fill sets off loads at frame 12. The
    // second SetFill must not start another pair of loads, which the count of 2 events still shows
    // 5 frames later.
    service.SetFill(true);
    service.SetFill(true);  // already on: no second retry
    Frames(1);
    EXPECT_EQ(events, (Strings{"12 interstitial loaded", "12 rewarded loaded"}));
    Frames(5);
    EXPECT_EQ(events.size(), 2u);
}

// One way for a rewarded ad to end, with the events and trace lines it must produce. hostCompletes
// is read only when showFrames is 0.
struct FinishCase {
    const char* name;
    bool watchToEnd;
    int showFrames;      // 0: the test finishes the ad through the host controls
    bool hostCompletes;  // with showFrames 0: CompleteShownAd, else CloseShownAd
    Strings events;
    Strings lines;
};

class RewardedFinishTest : public AdManagerTest, public ::testing::WithParamInterface<FinishCase> {};

// The ad loads and is shown at frame 1. With showFrames 4 it is still open 3 frames later and
// finishes on the next, at 5; with showFrames 0 the test waits 30 frames and finishes it itself at
// 31.
TEST_P(RewardedFinishTest, RaisesCompletedOnlyWhenWatchedToTheEndThenClosedThenLoadsAgain) {
    const FinishCase& c = GetParam();
    service.SetWatchToEnd(c.watchToEnd);
    service.SetShowFrames(c.showFrames);
    Build();
    Frames(1);
    Forget();
    manager->ShowRewarded();
    EXPECT_EQ(service.ShownAd(), AdFormat::Rewarded);
    // Showing uses up the loaded ad, so another has to load after the close.
    EXPECT_FALSE(manager->IsLoaded(AdFormat::Rewarded));
    if (c.showFrames == 0) {
        Frames(30);
        EXPECT_TRUE(events.empty());  // stays on screen until the user acts
        EXPECT_TRUE(c.hostCompletes ? service.CompleteShownAd() : service.CloseShownAd());
    } else {
        Frames(c.showFrames - 1);
        EXPECT_TRUE(events.empty());
        Frames(1);
    }
    EXPECT_FALSE(service.ShownAd().has_value());
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(AdLines(), c.lines);
    Forget();
    Frames(1);
    EXPECT_EQ(AdLines(), (Strings{"rewarded loaded"}));
}

// The two host cases set watchToEnd to the opposite of what the host does, so they prove that
// CompleteShownAd and CloseShownAd decide the outcome and not that setting.
INSTANTIATE_TEST_SUITE_P(
    Finishes, RewardedFinishTest,
    ::testing::Values(FinishCase{"WatchedByItself",
                                 true,
                                 4,
                                 false,
                                 {"5 rewarded completed", "5 rewarded closed"},
                                 {"rewarded shown", "rewarded completed", "rewarded closed"}},
                      FinishCase{"ClosedEarlyByItself",
                                 false,
                                 4,
                                 false,
                                 {"5 rewarded closed"},
                                 {"rewarded shown", "rewarded closed"}},
                      FinishCase{"CompletedByTheHost",
                                 false,
                                 0,
                                 true,
                                 {"31 rewarded completed", "31 rewarded closed"},
                                 {"rewarded shown", "rewarded completed", "rewarded closed"}},
                      FinishCase{"ClosedByTheHost",
                                 true,
                                 0,
                                 false,
                                 {"31 rewarded closed"},
                                 {"rewarded shown", "rewarded closed"}}),
    [](const ::testing::TestParamInfo<FinishCase>& testInfo) { return std::string(testInfo.param.name); });

TEST_F(AdManagerTest, ShowWithNothingLoadedOrAnotherAdOnScreenShowsNothing) {
    Build();
    manager->ShowInterstitial();
    manager->ShowRewarded();
    EXPECT_FALSE(service.ShownAd().has_value());
    Frames(1);
    manager->ShowInterstitial();
    manager->ShowRewarded();  // the interstitial covers the screen
    EXPECT_EQ(service.ShownAd(), AdFormat::Interstitial);
    // A refused show does not use up the loaded rewarded ad.
    EXPECT_TRUE(manager->IsLoaded(AdFormat::Rewarded));
    EXPECT_EQ(AdLines(), (Strings{"manager built", "interstitial not ready", "rewarded not ready",
                                  "interstitial loaded", "rewarded loaded", "interstitial shown",
                                  "rewarded not shown, interstitial on screen"}));
}

TEST_F(AdManagerTest, TwoShowsInARowShowTheSecondOnlyAfterTheNextLoad) {
    Build();
    Frames(1);
    Forget();
    manager->ShowInterstitial();
    manager->ShowInterstitial();
    Frames(1);  // closes
    // The close at frame 2 started a load that is due at frame 3, so this call finds nothing
    // ready.
    manager->ShowInterstitial();
    Frames(1);  // loads again
    manager->ShowInterstitial();
    EXPECT_EQ(AdLines(), (Strings{"interstitial shown", "interstitial not shown, interstitial on screen",
                                  "interstitial closed", "interstitial not ready", "interstitial loaded",
                                  "interstitial shown"}));
}

TEST_F(AdManagerTest, AnAutomaticFinishDueAfterTheHostFinishedDoesNotCloseTheNextAd) {
    // The first show, at frame 1, would finish at 6. The host closes it, the next ad loads at
    // frame 2 and is shown there, due at 7. Four frames later the clock is at 6, where the old
    // finish must be ignored, and one more frame reaches 7.
    service.SetShowFrames(5);
    Build();
    Frames(1);
    manager->ShowRewarded();
    ASSERT_TRUE(service.CloseShownAd());
    Frames(1);
    manager->ShowRewarded();  // the second show, due to finish 5 frames later
    Forget();
    Frames(4);  // the first show's finish falls due here
    EXPECT_EQ(service.ShownAd(), AdFormat::Rewarded);
    EXPECT_TRUE(events.empty());
    Frames(1);
    EXPECT_EQ(events, (Strings{"7 rewarded completed", "7 rewarded closed"}));
}

TEST_F(AdManagerTest, RemovedListenersNoLongerRun) {
    Build();
    int calls = 0;
    // Both ways of adding are covered: a callable is removed by its id, a member function by the
    // same object and method.
    const auto id = manager->OnInterstitialLoaded.Add([&] { ++calls; });
    struct Owner {
        void OnClosed() { ++closes; }
        int closes = 0;
    } owner;
    manager->OnRewardedClosed.Add(&owner, &Owner::OnClosed);
    manager->OnInterstitialLoaded.Remove(id);
    manager->OnRewardedClosed.Remove(&owner, &Owner::OnClosed);
    Frames(1);
    manager->ShowRewarded();
    Frames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(owner.closes, 0);
    EXPECT_EQ(events, (Strings{"1 interstitial loaded", "1 rewarded loaded", "2 rewarded completed",
                               "2 rewarded closed", "3 rewarded loaded"}));
}

TEST_F(AdManagerTest, DestroyedWithALoadOrAShowPendingItIsNeverCalledAgain) {
    Build();
    manager.reset();  // both loads pending
    // Steps past the frame where the loads were due. The clock then stands at 3, so the second
    // manager's loads arrive at 4.
    Frames(3);
    EXPECT_EQ(AdLines(), (Strings{"manager built"}));

    Build();
    Frames(1);
    manager->ShowRewarded();
    manager.reset();  // finish pending, ad on screen
    EXPECT_FALSE(service.ShownAd().has_value());
    EXPECT_FALSE(service.CompleteShownAd());
    Frames(3);
    EXPECT_EQ(events, (Strings{"4 interstitial loaded", "4 rewarded loaded"}));
}

TEST_F(AdManagerTest, AListenerMayDestroyTheManager) {
    Build();
    Frames(1);
    // Added after the fixture's own listener, which still notes the completion before the manager
    // goes. The closed event and the next load must not follow.
    manager->OnRewardedCompleted.Add([this] { manager.reset(); });
    manager->ShowRewarded();
    Frames(3);
    EXPECT_EQ(events, (Strings{"1 interstitial loaded", "1 rewarded loaded", "2 rewarded completed"}));
    EXPECT_EQ(AdLines().back(), "rewarded completed");
}

TEST_F(AdManagerTest, AThrowingListenerIsLoggedAndTheFollowingEventsStillCome) {
    Build();
    Frames(1);
    // Thrown while completed is being raised, so the test shows that the error is logged once and
    // that closed is still raised.
    manager->OnRewardedCompleted.Add([] { throw std::runtime_error("hint marker missing"); });
    manager->ShowRewarded();
    Frames(1);
    EXPECT_EQ(world.Log().ErrorCount(), 1u);
    EXPECT_EQ(ads_testing::ChannelLines(world, "error"),
              (Strings{"ads: a listener of \"rewarded completed\" failed: hint marker missing"}));
    EXPECT_EQ(events, (Strings{"1 interstitial loaded", "1 rewarded loaded", "2 rewarded completed",
                               "2 rewarded closed"}));
}

TEST_F(AdManagerTest, ReturnToAppSwitchIsTracedOnEveryCall) {
    Build();
    EXPECT_FALSE(manager->AppReturnAds());
    manager->SetAppReturnAds(true);
    EXPECT_TRUE(manager->AppReturnAds());
    manager->SetAppReturnAds(false);
    EXPECT_EQ(AdLines(), (Strings{"manager built", "return-to-app on", "return-to-app off"}));
}

// Builds its own world instead of using the fixture, since the world must go first while the
// manager and banner stay alive. No trace is left to compare after that; the test passes when the
// remaining calls run through without a crash.
TEST(AdManagerLifetimeTest, AManagerThatOutlivesItsWorldDoesNothing) {
    engine::TypeRegistry types;
    auto world = std::make_unique<engine::World>(types, 1);
    auto& service = world->AddModule<engine::AdService>(*world);
    auto manager = engine::AdManagerBuilder::Default().Build(service);
    engine::AdBanner& banner = manager->GetBanner(engine::AdBannerSize::Standard);
    banner.Show();
    world.reset();
    manager->ShowInterstitial();
    manager->SetAppReturnAds(true);
    banner.Hide();
    manager.reset();  // must not reach the freed service
}

}  // namespace

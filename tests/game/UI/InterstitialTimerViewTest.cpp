/*
 * Drives the countdown that a player's OnInterstitial event starts: the label steps through whole
 * seconds, the panel hides at the end and the ad controller is then asked for an interstitial.
 * Time advances in frames of 0.1 s, so ten frames make one step of the label. The order of events
 * is read from the trace.
 */
#include "game/UI/InterstitialTimerView.h"

#include "engine/ui/TextLabel.h"
#include "game/Ads/AdController.h"
#include "game/Player/Player.h"
#include "support/GameFixture.h"

namespace {

// The boy "Boy" counts 3 s down, "BoyAtOnce" 0 s; the ads warm up for 5 s.
class InterstitialTimerViewTest : public testing_support::GameSceneFixture {
protected:
    static constexpr float Frame = 0.1f;

    void SetUp() override {
        Load("scenes/screen_timers.json");
        Find<game::AdController>()->Construct();
        Frames(1, Frame);
    }
    // 60 frames of 0.1 s are 6 s, past the 5 s in which requests are dropped.
    void AfterWarmUp() { Frames(60, Frame); }
    std::string Seconds() { return On<engine::TextLabel>("Seconds").Text(); }
    bool PanelShown() { return Object("Panel").ActiveSelf(); }
};

TEST_F(InterstitialTimerViewTest, CountsWholeSecondsDownThenHidesThePanelAndAsksForTheInterstitial) {
    AfterWarmUp();
    const std::size_t from = Mark();
    On<game::Player>("Boy").OnInterstitial.Invoke();
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Seconds(), "3") << "the first second shows at once";
    Frames(10, Frame);
    EXPECT_EQ(Seconds(), "2");
    Frames(10, Frame);
    EXPECT_EQ(Seconds(), "1");
    // Frame 29 leaves 0.1 s to run, so nothing may end yet; frame 30 completes the 3 s.
    Frames(9, Frame);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(CountFrom(from, "ads interstitial asked"), 0u);
    Frames(1, Frame);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(CountFrom(from, "ads interstitial asked"), 1u);
    EXPECT_LT(IndexOf("timer \"Hud\" countdown end", from), IndexOf("ads interstitial asked", from));
    EXPECT_EQ(CountFrom(from, "timer \"Hud\" countdown "), 4u) << "3, 2, 1, end";
    Frames(50, Frame);
    EXPECT_EQ(CountFrom(from, "ads interstitial asked"), 1u);
}

TEST_F(InterstitialTimerViewTest, PauseFreezesTheCountdown) {
    AfterWarmUp();
    On<game::Player>("Boy").OnInterstitial.Invoke();
    // 15 frames before the pause and 15 after it make up the 30 of a 3 s countdown; the 100 paused
    // ones add nothing.
    Frames(15, Frame);
    World().Time().SetTimeScale(0.f);
    Frames(100, Frame);
    EXPECT_EQ(Seconds(), "2");
    EXPECT_TRUE(PanelShown());
    World().Time().SetTimeScale(1.f);
    Frames(14, Frame);
    EXPECT_EQ(TraceCount("ads interstitial asked"), 0u);
    Frames(1, Frame);
    EXPECT_EQ(TraceCount("ads interstitial asked"), 1u);
}

TEST_F(InterstitialTimerViewTest, ASecondRaiseRunsASecondCountdownWithItsOwnRequest) {
    AfterWarmUp();
    game::Player& boy = On<game::Player>("Boy");
    boy.OnInterstitial.Invoke();
    Frames(15, Frame);
    boy.OnInterstitial.Invoke();
    EXPECT_EQ(Seconds(), "3") << "the label shows whichever countdown wrote last";
    // The first countdown ends here at frame 30; the second began at frame 15 and ends at 45. At
    // frame 40 it has 0.5 s left, which shows as 1.
    Frames(15, Frame);
    EXPECT_FALSE(PanelShown()) << "the first to finish hides the panel";
    EXPECT_EQ(TraceCount("ads interstitial asked"), 1u);
    Frames(10, Frame);
    EXPECT_EQ(Seconds(), "1") << "the second one still counts";
    Frames(5, Frame);
    EXPECT_EQ(TraceCount("ads interstitial asked"), 2u);
}

TEST_F(InterstitialTimerViewTest, ALengthOfZeroAsksAtOnceAndAnEndDuringTheWarmUpShowsNoAd) {
    On<game::Player>("BoyAtOnce").OnInterstitial.Invoke();
    EXPECT_FALSE(Object("PanelAtOnce").ActiveSelf());
    EXPECT_EQ(TraceCount("timer \"HudAtOnce\" countdown end"), 1u);
    EXPECT_EQ(TraceCount("ads interstitial dropped during warm-up"), 1u);
    // A length of zero goes straight to its end, so no number is written to the label.
    EXPECT_EQ(TraceCount("ui text \"SecondsAtOnce\""), 0u);

    On<game::Player>("Boy").OnInterstitial.Invoke();
    // With the setup frame this is about 3.1 s into the run, still inside the 5 s warm-up, so the
    // countdown ends as usual but its request is dropped.
    Frames(30, Frame);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(TraceCount("ads interstitial dropped during warm-up"), 2u);
    EXPECT_EQ(TraceCount("ads interstitial asked"), 0u);
}

}  // namespace

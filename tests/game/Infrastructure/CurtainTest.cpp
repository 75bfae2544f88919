/*
 * Tests the curtain's fades by counting fixed steps of 0.025 s until a callback has run or the
 * panel has gone inactive. Showing activates the panel and raises its alpha to 1 before the
 * callback runs; hiding lowers it to 0 and then deactivates the panel. A new fade starts from the
 * alpha already reached and replaces the one under way together with its callback.
 */
#include "game/Infrastructure/Curtain.h"

#include <functional>

#include "support/GameFixture.h"

namespace {

class CurtainTest : public testing_support::GameSceneFixture {
protected:
    void SetUp() override {
        Load("scenes/curtain.json");
        curtain = Find<game::Curtain>();
        panel = Find<engine::PanelAlpha>();
        ASSERT_TRUE(curtain && panel);
    }
    /// Frames of one step each (0.025 s) until `done`, at most `limit`; returns the count.
    int StepsUntil(const int& done, int limit = 100) {
        // The counter is taken by reference, so the lambda sees the curtain's callback change it
        // during the loop.
        return StepsWhile([&] { return done == 0; }, limit);
    }
    /// Frames of one step each (0.025 s) while `going` holds, at most `limit`; returns the count.
    int StepsWhile(const std::function<bool()>& going, int limit = 100) {
        int steps = 0;
        // The limit ends the loop if a fade never finishes; the count of 100 then fails the
        // comparison instead of hanging the run.
        while (going() && steps < limit) {
            Frames(1, 0.025f);
            ++steps;
        }
        return steps;
    }
    bool PanelOn() const { return panel->GetGameObject().ActiveSelf(); }

    game::Curtain* curtain = nullptr;
    engine::PanelAlpha* panel = nullptr;
};

TEST_F(CurtainTest, FadeInFromClearTakes41StepsAndRunsItsCallbackOnce) {
    int calls = 0;
    curtain->ShowCurtain([&] { ++calls; });
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf()) << "the panel goes on at once";
    EXPECT_EQ(StepsUntil(calls), 41);
    Frames(20, 0.025f);
    EXPECT_EQ(calls, 1);
    EXPECT_GE(panel->Alpha(), 1.f);
}

TEST_F(CurtainTest, FadeInOnAnOpaquePanelRunsItsCallbackInsideTheCall) {
    panel->SetAlpha(1.f);
    int calls = 0;
    curtain->ShowCurtain([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TraceCount("fade-in begin"), 0u) << "nothing to fade";
}

TEST_F(CurtainTest, NewFadeDropsTheOldCallback) {
    int first = 0;
    int second = 0;
    curtain->ShowCurtain([&] { ++first; });
    Frames(10, 0.025f);
    curtain->ShowCurtain([&] { ++second; });
    // Ten of the 41 steps are already spent, which leaves 31; rounding in the alpha may save one.
    const int steps = StepsUntil(second);
    EXPECT_TRUE(steps == 30 || steps == 31) << "goes on from the alpha reached, took " << steps;
    // Fifty steps outlast a full fade of 41, so a callback that was merely delayed would show up
    // here.
    Frames(50, 0.025f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(CurtainTest, HideDuringAFadeInStopsItWhereItIs) {
    int calls = 0;
    curtain->ShowCurtain([&] { ++calls; });
    Frames(10, 0.025f);
    curtain->HideCurtain();
    // Ten steps up need ten or eleven down: the panel is still on after 9 and must be off after
    // 11.
    Frames(9, 0.025f);
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
    Frames(2, 0.025f);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf()) << "clear after as many steps as it had gone";
    Frames(60, 0.025f);
    EXPECT_EQ(calls, 0);
}

TEST_F(CurtainTest, EveryFadeEndsWithAlphaExactlyAtItsEnd) {
    // The second round starts from the alpha the first one left, so a remainder that was not
    // exactly 0 could change its step count.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        int calls = 0;
        curtain->ShowCurtain([&] { ++calls; });
        EXPECT_EQ(StepsUntil(calls), 41) << "from clear, whatever came before";
        EXPECT_EQ(panel->Alpha(), 1.f);
        curtain->HideCurtain();
        EXPECT_EQ(StepsWhile([&] { return PanelOn(); }), 41);
        EXPECT_EQ(panel->Alpha(), 0.f);
    }
}

TEST_F(CurtainTest, AnAlphaFarOutOfRangeCountsAsTheNearerEnd) {
    panel->GetGameObject().SetActive(true);
    // Taking a small step from 1e30 does not change a float, so without limiting the alpha first
    // this fade would never end.
    panel->SetAlpha(1e30f);
    curtain->HideCurtain();
    EXPECT_EQ(StepsWhile([&] { return PanelOn(); }), 41) << "lifts as from opaque";
    EXPECT_EQ(panel->Alpha(), 0.f);

    panel->SetAlpha(-1e30f);
    int calls = 0;
    curtain->ShowCurtain([&] { ++calls; });
    EXPECT_EQ(StepsUntil(calls), 41) << "covers as from clear";
    EXPECT_EQ(panel->Alpha(), 1.f);
}

TEST_F(CurtainTest, FadesRunInRealTimeWhilePaused) {
    // At scale 0 the scaled time stands still, so the unchanged count of 41 shows the fade uses
    // the unscaled step.
    World().Time().SetTimeScale(0.f);
    int calls = 0;
    curtain->ShowCurtain([&] { ++calls; });
    EXPECT_EQ(StepsUntil(calls), 41);
}

}  // namespace

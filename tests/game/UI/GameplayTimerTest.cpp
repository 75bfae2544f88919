/*
 * Checks how play time is formatted and how a timer adds up scaled frame time until ShowTimer
 * writes the total to the PlayTime label. The frames are one second long, so frame counts read as
 * seconds.
 */
#include "game/UI/GameplayTimer.h"

#include "engine/ui/TextLabel.h"
#include "support/GameFixture.h"

namespace {

TEST(GameplayTimerFormatTest, ShowsHoursMinutesAndSecondsOfTheTimeRoundedToTheMillisecond) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fields are not zero-padded, and rounding comes before the split: 59.9996 becomes 60.000 and
    // carries into the minute, while 59.9994 becomes 59.999 and loses its fraction. Hours wrap
    // after a day, so 90000 s, which is 25 hours, gives 1:0:0.
    for (const Case& c : {Case{0.f, "0:0:0"}, Case{187.4f, "0:3:7"}, Case{3725.f, "1:2:5"},
                          Case{59.9996f, "0:1:0"}, Case{59.9994f, "0:0:59"}, Case{0.9996f, "0:0:1"},
                          Case{90000.f, "1:0:0"}, Case{86399.f, "23:59:59"}}) {
        EXPECT_EQ(game::GameplayTimer::FormatTime(c.seconds), c.text) << c.seconds;
    }
}

class GameplayTimerTest : public testing_support::GameSceneFixture {
protected:
    void SetUp() override {
        Load("scenes/screen_timers.json");
        timer = Find<game::GameplayTimer>();
        ASSERT_NE(timer, nullptr);
    }
    std::string Shown() { return On<engine::TextLabel>("PlayTime").Text(); }

    game::GameplayTimer* timer = nullptr;
};

TEST_F(GameplayTimerTest, CountsUnpausedTimeFromItsFirstFrameAndStopsForGoodAtShowTimer) {
    Frames(61, 1.f);  // the first frame counts
    World().Time().SetTimeScale(0.f);
    // These frames have no scaled length and add nothing: 61 + 2 = 63 s, shown as 0:1:3.
    Frames(30, 1.f);
    World().Time().SetTimeScale(1.f);
    Frames(2, 1.f);
    EXPECT_EQ(Shown(), "") << "nothing is shown before ShowTimer";
    timer->ShowTimer();
    EXPECT_EQ(Shown(), "0:1:3");
    EXPECT_EQ(TraceCount("ui text \"PlayTime\" \"0:1:3\""), 1u);
    Frames(120, 1.f);
    timer->ShowTimer();
    EXPECT_EQ(Shown(), "0:1:3") << "the count stopped at the first call";
}

}  // namespace

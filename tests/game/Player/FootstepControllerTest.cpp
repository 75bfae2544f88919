#include "game/Player/FootstepController.h"

#include "game/Player/PlayerBodyFixture.h"

namespace {

using player_test::Frame;

class FootstepControllerTest : public player_test::PlayerBodyFixture {
protected:
    game::FootstepController& Footsteps(std::string_view object) {
        return *Object(object).GetComponent<game::FootstepController>();
    }
    [[nodiscard]] std::size_t MomSteps() { return TraceCount("one-shot \"step_a\" source \"Mom\""); }
};

struct StepCycleCase {
    float frameTime;
    int framesPerStep;
};
void PrintTo(const StepCycleCase& c, std::ostream* out) {
    *out << "frames of " << c.frameTime << " s";
}

class StepCycleTest : public FootstepControllerTest, public ::testing::WithParamInterface<StepCycleCase> {};

// Interval 2 at 4 m/s: a step per 0.5 s when the frames add up to 2 exactly; when a frame overshoots,
// the excess is dropped, so every step takes the same whole number of frames.
TEST_P(StepCycleTest, StepPlaysWhenTheCycleReachesTheIntervalAndTheExcessIsDropped) {
    const StepCycleCase& c = GetParam();
    std::vector<int> stepFrames;
    for (int frame = 1; frame <= 4 * c.framesPerStep; ++frame) {
        Frames(1, c.frameTime);
        const std::size_t before = Steps();
        footstep->ProgressStepCycle(4.f);
        if (Steps() > before) {
            stepFrames.push_back(frame);
        }
    }
    const int k = c.framesPerStep;
    EXPECT_EQ(stepFrames, (std::vector<int>{k, 2 * k, 3 * k, 4 * k}));
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, StepCycleTest,
                         ::testing::Values(StepCycleCase{0.125f, 4},    // 0.5 per frame: exactly 2 in 4
                                           StepCycleCase{0.07f, 8},     // 8 x 0.28 = 2.24, 0.24 lost
                                           StepCycleCase{0.03f, 17}));  // 17 x 0.12 = 2.04

TEST_F(FootstepControllerTest, WalkingBoyStepsWithTheCapsulesSpeedAndNotWhenStopped) {
    input->MoveInput({0.f, 1.f});
    Frames(50, Frame);  // up to speed after 0.34 s
    const std::size_t early = Steps();
    Frames(100, Frame);  // 2 s at 4 m/s: a step every 0.5 s
    EXPECT_EQ(Steps() - early, 4u);
    input->MoveInput({0.f, 0.f});
    Frames(100, Frame);
    EXPECT_EQ(Steps() - early, 4u) << "no cycle without move input";
}

TEST_F(FootstepControllerTest, ParentStepGateDropsStepsWithinTheIntervalAndHoldsWhilePaused) {
    game::FootstepController& mom = Footsteps("Mom");  // interval 0.3 s
    mom.PlayBotStep();
    Frames(2, 0.05f);
    mom.PlayBotStep();  // 0.1 s later: dropped
    EXPECT_EQ(MomSteps(), 1u);
    Frames(5, 0.05f);
    mom.PlayBotStep();  // 0.35 s after the first
    EXPECT_EQ(MomSteps(), 2u);

    Frames(7, 0.05f);
    World().Time().SetTimeScale(0.f);
    Frames(1, 0.05f);
    mom.PlayBotStep();  // re-armed before the pause: plays, and the pause keeps the gate shut
    Frames(100, 0.05f);
    mom.PlayBotStep();
    EXPECT_EQ(MomSteps(), 3u);
    World().Time().SetTimeScale(1.f);
    Frames(8, 0.05f);
    mom.PlayBotStep();
    EXPECT_EQ(MomSteps(), 4u);
}

TEST_F(FootstepControllerTest, WithoutClipsNothingPlaysAndOneWarningNamesTheObject) {
    game::FootstepController& mute = Footsteps("Mute");
    mute.PlayBotStep();
    mute.PlayFootStepAudio();
    Frames(20, 0.05f);
    mute.PlayBotStep();
    mute.ProgressStepCycle(100.f);
    EXPECT_EQ(Steps(), 0u);
    EXPECT_EQ(TraceCount("warning FootstepController on 'Mute' plays no steps: _clips is empty"), 1u);
    EXPECT_EQ(TraceCount("warning"), 1u);
}

}  // namespace

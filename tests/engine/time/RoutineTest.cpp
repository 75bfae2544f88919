#include <gtest/gtest.h>

#include "support/HookRecorder.h"

using testing_support::WorldFixture;

namespace {

// Counts its steps, so tests can see when a routine ran.
class Stepper : public engine::Component {
public:
    engine::Routine Count(int steps, float seconds, bool realTime) {
        for (int i = 0; i < steps; ++i) {
            ++progress;
            if (realTime) {
                co_await engine::WaitForSecondsRealtime{seconds};
            } else {
                co_await engine::WaitForSeconds{seconds};
            }
        }
        ++progress;
        finished = true;
    }
    engine::Routine Nested() {
        log += "outer-begin ";
        co_await Inner();
        log += "outer-end ";
    }
    engine::Routine Inner() {
        log += "inner-begin ";
        co_await engine::WaitForNextFrame{};
        log += "inner-end ";
    }
    engine::Routine EndOfFrame() {
        co_await engine::WaitForEndOfFrame{};
        log += "eof ";
    }
    engine::Routine Throws() {
        co_await engine::WaitForNextFrame{};
        throw std::runtime_error("broken step");
    }
    int progress = 0;
    bool finished = false;
    std::string log;
    engine::RoutineHandle started;

protected:
    void Start() override { started = StartCoroutine(Count(1, 1.f, false)); }
};

class RoutineTest : public ::testing::Test, protected WorldFixture {
protected:
    Stepper& stepper = world.CreateGameObject("stepper").AddComponent<Stepper>();
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCall) {
    world.Step(1.f / 60.f);  // runs Start, which starts Count
    EXPECT_EQ(stepper.progress, 1);
    EXPECT_TRUE(stepper.started.IsRunning());
    Frames(60);
    EXPECT_TRUE(stepper.finished);
    EXPECT_FALSE(stepper.started.IsRunning());
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroWhileRealWaitsGoOn) {
    Frames(1);
    stepper.StopAllCoroutines();
    Stepper& real = world.CreateGameObject("real").AddComponent<Stepper>();
    Frames(1);
    real.StopAllCoroutines();
    stepper.progress = real.progress = 0;

    stepper.StartCoroutine(stepper.Count(3, 0.1f, false));
    real.StartCoroutine(real.Count(3, 0.1f, true));
    world.Time().SetTimeScale(0.f);
    Frames(30);
    EXPECT_EQ(stepper.progress, 1) << "scaled wait frozen";
    EXPECT_TRUE(real.finished) << "real waits go on";
    world.Time().SetTimeScale(1.f);
    Frames(30);
    EXPECT_TRUE(stepper.finished);
}

TEST_F(RoutineTest, WaitLastsItsDurationInFrames) {
    Frames(1);
    stepper.StopAllCoroutines();
    stepper.progress = 0;
    stepper.StartCoroutine(stepper.Count(1, 0.5f, false));
    Frames(29);
    EXPECT_FALSE(stepper.finished);
    Frames(1);
    EXPECT_TRUE(stepper.finished) << "0.5 s at 60 frames a second is 30 frames";
}

TEST_F(RoutineTest, StopOneStopAllAndStopAgainAreHarmless) {
    Frames(1);
    engine::RoutineHandle handle = stepper.started;
    stepper.StopCoroutine(handle);
    stepper.StopCoroutine(handle);
    stepper.StopCoroutine(engine::RoutineHandle{});
    Frames(120);
    EXPECT_FALSE(stepper.finished);
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, NestedRoutineRunsAsAStep) {
    stepper.StartCoroutine(stepper.Nested());
    EXPECT_EQ(stepper.log, "outer-begin inner-begin ");
    Frames(1);
    EXPECT_EQ(stepper.log, "outer-begin inner-begin inner-end outer-end ");
}

TEST_F(RoutineTest, EndOfFrameWaitResumesInTheSameFrame) {
    Frames(1);
    stepper.StartCoroutine(stepper.EndOfFrame());
    EXPECT_EQ(stepper.log, "");
    Frames(1);
    EXPECT_EQ(stepper.log, "eof ");
}

TEST_F(RoutineTest, DeactivationAndDestroyStopRoutines) {
    Frames(1);
    stepper.GetGameObject().SetActive(false);
    EXPECT_FALSE(stepper.started.IsRunning());
    EXPECT_FALSE(stepper.StartCoroutine(stepper.Count(1, 1.f, false)).IsRunning())
        << "refused while inactive";
    stepper.GetGameObject().SetActive(true);
    auto handle = stepper.StartCoroutine(stepper.Count(5, 1.f, false));
    world.Destroy(stepper.GetGameObject());
    Frames(1);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, DeactivationStopsTheRoutinesOfDisabledComponentsToo) {
    engine::GameObject& parent = world.CreateGameObject("parent");
    Stepper& child = world.CreateGameObject("child", &parent.GetTransform()).AddComponent<Stepper>();
    Frames(1);
    stepper.SetEnabled(false);
    child.SetEnabled(false);
    EXPECT_TRUE(stepper.started.IsRunning()) << "disabling alone keeps them";
    stepper.GetGameObject().SetActive(false);
    parent.SetActive(false);
    EXPECT_FALSE(stepper.started.IsRunning());
    EXPECT_FALSE(child.started.IsRunning()) << "on a deactivated descendant";
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, AThrowingStepStopsOnlyThatRoutine) {
    Frames(1);
    auto broken = stepper.StartCoroutine(stepper.Throws());
    Frames(1);
    EXPECT_FALSE(broken.IsRunning());
    EXPECT_EQ(world.Log().ErrorCount(), 1u);
    EXPECT_TRUE(stepper.started.IsRunning());
}

}  // namespace

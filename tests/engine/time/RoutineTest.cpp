/*
 * Checks routines, the coroutines that a component starts with StartCoroutine and that the world
 * resumes as their waits end. Stepper counts its steps and Waiter logs the frame in which each
 * wait ended, so tests can tell when and in which order routines resumed. Stopping is tried from
 * outside, by deactivation or destruction, by an exception, and from inside a running pass. The
 * fixture's stepper starts a one-second routine of its own in its first frame, so tests either
 * stop it, use it or allow for it in the running count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>

#include "support/HookRecorder.h"

using testing_support::WorldFixture;

namespace {

// Counts its steps, so tests can see when a routine ran.
class Stepper : public engine::Component {
public:
    // Progress goes up once before each wait and once more at the end, so Count(3, ...) shows 1
    // right after it starts and 4 when finished.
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
        // Awaiting another routine runs it as part of this one: the outer goes on only after the
        // inner has ended.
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
        // The wait puts the throw in a later pass, where the engine resumes the routine, and not
        // inside the StartCoroutine call.
        co_await engine::WaitForNextFrame{};
        throw std::runtime_error("broken step");
    }
    int progress = 0;
    bool finished = false;
    std::string log;
    engine::RoutineHandle started;

protected:
    // Each Stepper thus has a routine running after its first frame, with progress at 1 and a
    // second still to wait.
    void Start() override { started = StartCoroutine(Count(1, 1.f, false)); }
};

// Waits `times` times for `kind` and writes "name@frame" to a shared log after each wait, then
// runs `then`; at the end it sleeps on, so it stays running.
class Waiter : public engine::Component {
public:
    // Name and callback are taken by value because a coroutine keeps its parameters in its own
    // frame. References to a caller's temporaries would dangle after the first wait.
    engine::Routine Waits(engine::WaitKind kind, float seconds, std::string name, int times = 1,
                          std::function<void()> then = {}) {
        for (int i = 0; i < times; ++i) {
            switch (kind) {
                case engine::WaitKind::ScaledSeconds:
                    co_await engine::WaitForSeconds{seconds};
                    break;
                case engine::WaitKind::RealSeconds:
                    co_await engine::WaitForSecondsRealtime{seconds};
                    break;
                case engine::WaitKind::EndOfFrame:
                    co_await engine::WaitForEndOfFrame{};
                    break;
                default:
                    co_await engine::WaitForNextFrame{};
                    break;
            }
            // Written before the callback runs, so a routine that stops itself in the callback has
            // still logged its step.
            log->push_back(name + "@" + std::to_string(GetWorld().Time().FrameCount()));
            if (then) {
                then();
            }
        }
        // Longer than any test here runs, the longest being about 30 s of game time. What ends
        // such a routine is therefore a stop, not its own return.
        co_await engine::WaitForSeconds{1000.f};
    }
    std::vector<std::string>* log = nullptr;
    engine::WaitKind startKind = engine::WaitKind::None;  // started in Start when set

protected:
    void Start() override {
        if (startKind != engine::WaitKind::None) {
            // Two waits of zero length show both when a wait begun in the start phase ends and
            // when one begun by a resumed routine does.
            StartCoroutine(Waits(startKind, 0.f, "start", 2));
        }
    }
};

class RoutineTest : public ::testing::Test, protected WorldFixture {
protected:
    Stepper& stepper = world.CreateGameObject("stepper").AddComponent<Stepper>();
    std::vector<std::string> log;

    Waiter& MakeWaiter() {
        Waiter& waiter = world.CreateGameObject("waiter").AddComponent<Waiter>();
        waiter.log = &log;
        return waiter;
    }
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCall) {
    world.Step(1.f / 60.f);  // runs Start, which starts Count
    EXPECT_EQ(stepper.progress, 1);
    EXPECT_TRUE(stepper.started.IsRunning());
    // The wait began in the first frame, and 1 s at 60 frames a second is 60 more.
    Frames(60);
    EXPECT_TRUE(stepper.finished);
    EXPECT_FALSE(stepper.started.IsRunning());
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroWhileRealWaitsGoOn) {
    // Start must have run before the stop, or its routine would begin later and change the
    // progress counted below.
    Frames(1);
    stepper.StopAllCoroutines();
    Stepper& real = world.CreateGameObject("real").AddComponent<Stepper>();
    Frames(1);
    real.StopAllCoroutines();
    stepper.progress = real.progress = 0;

    stepper.StartCoroutine(stepper.Count(3, 0.1f, false));
    real.StartCoroutine(real.Count(3, 0.1f, true));
    world.Time().SetTimeScale(0.f);
    // Half a second of real time covers the three real waits of 0.1 s, 6 frames each. The scaled
    // routine has taken just the step made inside StartCoroutine.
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
    // An empty handle refers to no routine, and stopping it must do nothing.
    stepper.StopCoroutine(engine::RoutineHandle{});
    // Two seconds, well past the 1 s wait, so a routine that was still alive would have finished.
    Frames(120);
    EXPECT_FALSE(stepper.finished);
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, NestedRoutineRunsAsAStep) {
    stepper.StartCoroutine(stepper.Nested());
    // The inner routine also runs up to its first wait inside the StartCoroutine call.
    EXPECT_EQ(stepper.log, "outer-begin inner-begin ");
    // When the inner ends, the outer continues in the same pass, without costing another frame.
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
    // A refused start still returns a handle, one that reports not running, so callers need no
    // separate check.
    EXPECT_FALSE(stepper.StartCoroutine(stepper.Count(1, 1.f, false)).IsRunning())
        << "refused while inactive";
    stepper.GetGameObject().SetActive(true);
    // Five waits of a second can't finish in the single frame below, so a stopped handle there is
    // due to the destroy.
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
    // Disabled components must be reached as well: their routines outlive SetEnabled(false), and
    // skipping them here would leave routines running on an inactive object.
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
    // This one belongs to the same component as the broken routine, so the exception must not stop
    // its neighbours.
    EXPECT_TRUE(stepper.started.IsRunning());
}

TEST_F(RoutineTest, RoutinesDueInOnePassResumeInStartOrderWhateverTheirWait) {
    Waiter& waiter = MakeWaiter();
    waiter.StartCoroutine(waiter.Waits(engine::WaitKind::ScaledSeconds, 0.3f, "a"));
    waiter.StartCoroutine(waiter.Waits(engine::WaitKind::NextFrame, 0.f, "b"));
    waiter.StartCoroutine(waiter.Waits(engine::WaitKind::RealSeconds, 0.1f, "c"));
    waiter.StartCoroutine(waiter.Waits(engine::WaitKind::ScaledSeconds, 0.1f, "d"));
    waiter.StartCoroutine(waiter.Waits(engine::WaitKind::ScaledSeconds, 0.f, "e"));
    // A frame of 0.5 s makes all five due together. The 0.3 s wait of "a" still resumes before the
    // 0.1 s wait of "d", since start order decides within a pass, not due time.
    Frames(1, 0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "b@1", "c@1", "d@1", "e@1"}));
}

TEST_F(RoutineTest, AWaitBegunInAFrameEndsInALaterOneButTheEndOfFrameInThisOne) {
    struct Case {
        engine::WaitKind kind;
        std::vector<std::string> frames;
    };
    // Start runs in frame 1. A zero-second or next-frame wait begun there ends in frame 2, and the
    // one after it in frame 3. An end-of-frame wait ends within frame 1, but the next, begun while
    // that frame is ending, holds until the end of frame 2.
    for (const Case& c : {Case{engine::WaitKind::ScaledSeconds, {"start@2", "start@3"}},
                          Case{engine::WaitKind::RealSeconds, {"start@2", "start@3"}},
                          Case{engine::WaitKind::NextFrame, {"start@2", "start@3"}},
                          Case{engine::WaitKind::EndOfFrame, {"start@1", "start@2"}}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // A world per case starts the frame count afresh, so the expected numbers hold for each
        // kind.
        testing_support::WorldFixture fresh;
        std::vector<std::string> frames;
        Waiter& waiter = fresh.world.CreateGameObject("waiter").AddComponent<Waiter>();
        waiter.log = &frames;
        waiter.startKind = c.kind;  // its routine begins in the start phase, before the routines
        fresh.Frames(4);
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(RoutineTest, StoppingDuringAPassSkipsTheStoppedAndKeepsTheFramesSafe) {
    Frames(1);
    Waiter& waiter = MakeWaiter();
    Waiter& other = MakeWaiter();
    // The callbacks capture these by reference and read them later. Each callback runs after a
    // wait, by which time StartCoroutine has returned and all six handles are set.
    engine::RoutineHandle a, b, c, d, e, f;
    a = waiter.StartCoroutine(
        waiter.Waits(engine::WaitKind::ScaledSeconds, 0.1f, "a", 1, [&] { waiter.StopCoroutine(c); }));
    b = waiter.StartCoroutine(waiter.Waits(engine::WaitKind::NextFrame, 0.f, "b", 1, [&] {
        waiter.StopCoroutine(a);  // already resumed in this pass
        // The running callback is stored in this routine's coroutine frame, so that frame must
        // stay alive until the step is over, even though the routine counts as stopped.
        waiter.StopCoroutine(b);  // itself, inside its own step
    }));
    c = waiter.StartCoroutine(waiter.Waits(engine::WaitKind::RealSeconds, 0.1f, "c"));
    d = other.StartCoroutine(other.Waits(engine::WaitKind::ScaledSeconds, 0.2f, "d", 1, [&] {
        waiter.StopAllCoroutines();
        other.StopAllCoroutines();  // itself among them
    }));
    e = other.StartCoroutine(other.Waits(engine::WaitKind::ScaledSeconds, 0.1f, "e"));
    f = waiter.StartCoroutine(waiter.Waits(engine::WaitKind::ScaledSeconds, 0.1f, "f"));
    // In start order: "a" logs and stops "c"; "b" logs and stops "a" and itself; "c" is skipped;
    // "d" logs and stops the rest, so "e" and "f" never resume though they were due.
    Frames(1, 0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"a@2", "b@2", "d@2"}));
    for (const engine::RoutineHandle* handle : {&a, &b, &c, &d, &e, &f}) {
        EXPECT_FALSE(handle->IsRunning());
    }
    EXPECT_EQ(world.Routines().RunningCount(), 1u) << "the stepper's own";
    // Thirty more seconds show that no stopped routine comes back to log again.
    Frames(60, 0.5f);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(RoutineTest, ManyRoutinesWithMostStoppedResumeTheRestInOrder) {
    constexpr int Count = 400;
    Waiter& waiter = MakeWaiter();
    std::vector<engine::RoutineHandle> handles;
    std::vector<float> waits;
    for (int i = 0; i < Count; ++i) {
        waits.push_back(0.1f * static_cast<float>(1 + (i * 7) % 5));
        // Odd indexes wait on real time. The stops below keep only multiples of 4, so the routines
        // left all wait on scaled time.
        const auto kind = i % 2 == 0 ? engine::WaitKind::ScaledSeconds : engine::WaitKind::RealSeconds;
        handles.push_back(waiter.StartCoroutine(waiter.Waits(kind, waits.back(), std::to_string(i))));
    }
    for (int i = 0; i < Count; ++i) {
        if (i % 4 != 0) {
            waiter.StopCoroutine(handles[i]);
        }
    }
    // No frame has run yet, so the stepper's own routine has not started and is not counted.
    EXPECT_EQ(world.Routines().RunningCount(), static_cast<std::size_t>(Count / 4));
    Frames(40);
    std::vector<int> order(Count);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return waits[x] < waits[y]; });
    std::vector<std::string> expected;
    for (int i : order) {
        if (i % 4 == 0) {
            // Adding 0.5 rounds to the nearest frame, as the float product may fall just under a
            // whole number. Index 4 waits 0.4 s, since 28 % 5 is 3, and so is expected as "4@24".
            const int frame = static_cast<int>(waits[i] * 60.f + 0.5f);
            expected.push_back(std::to_string(i) + "@" + std::to_string(frame));
        }
    }
    EXPECT_EQ(log, expected);
    EXPECT_EQ(world.Routines().RunningCount(), static_cast<std::size_t>(Count / 4 + 1))
        << "and the stepper's";
}

}  // namespace

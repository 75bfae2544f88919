/*
 * Checks the engine's delayed calls: Invoke takes a method name and a delay, and a later frame
 * runs that method once enough scaled game time has passed. Tests arm calls either on a
 * HookRecorder, whose runs appear as trace lines such as "r.Ping", or on Caller components, which
 * push numbers to a vector owned by the fixture. They then step frames and compare what ran, in
 * which order, and what is still pending. Googletest builds a new fixture for each test, so no
 * pending call carries over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "support/HookRecorder.h"

using testing_support::HookLines;
using testing_support::HookRecorder;
using testing_support::WorldFixture;
using Strings = std::vector<std::string>;

namespace {

// Writes its number to a shared log when called; "Silence" cancels the calls of others.
class Caller : public engine::Component {
public:
    // Invoke, IsInvoking and CancelInvoke find methods by these strings, so a method left out here
    // can't be called by name.
    static void Reflect(engine::TypeBuilder<Caller>& type) {
        type.Method("Call", &Caller::Call);
        type.Method("Silence", &Caller::Silence);
    }
    void Call() { log->push_back(number); }
    void Silence() {
        log->push_back(-number);
        for (Caller* other : silenced) {
            // Asked before the cancel, so the answer tells whether the other's call was still
            // pending when this one ran.
            sawPending.push_back(other->IsInvoking("Call"));
            other->CancelInvoke("Call");
        }
    }
    std::vector<int>* log = nullptr;
    int number = 0;
    std::vector<Caller*> silenced;
    std::vector<bool> sawPending;
};

// WorldFixture is a base, so its world and type registry exist before the members below, which use
// them in their initialisers.
class DelayedCallTest : public ::testing::Test, protected WorldFixture {
protected:
    DelayedCallTest() { types.Register<Caller>("Caller"); }
    HookRecorder& recorder = *Recorded("r").GetComponent<HookRecorder>();
    std::vector<int> log;

    Caller& MakeCaller(int number) {
        Caller& caller = world.CreateGameObject("caller").AddComponent<Caller>();
        // Call and Silence write through this pointer unchecked, so it is set before a caller is
        // handed out.
        caller.log = &log;
        caller.number = number;
        return caller;
    }
};

TEST_F(DelayedCallTest, RunsAfterItsScaledDelayEvenOnAnInactiveObject) {
    recorder.Invoke("Ping", 0.5f);
    // Deactivating the object after arming must not drop the call. At 60 frames a second 0.5 s is
    // 30 frames, so it is absent after 29 and present after one more.
    recorder.GetGameObject().SetActive(false);
    Frames(29);
    EXPECT_TRUE(HookLines(world, "Ping").empty());
    Frames(1);
    EXPECT_EQ(HookLines(world, "Ping"), (Strings{"r.Ping"}));
}

TEST_F(DelayedCallTest, CancelByNameDropsEveryPendingCallOfThatName) {
    recorder.Invoke("Ping", 0.1f);
    recorder.Invoke("Ping", 0.2f);
    recorder.Invoke("Pong", 0.2f);
    EXPECT_TRUE(recorder.IsInvoking("Ping"));
    recorder.CancelInvoke("Ping");
    EXPECT_FALSE(recorder.IsInvoking("Ping"));
    Frames(30);
    EXPECT_EQ(HookLines(world, "Ping"), Strings{});
    EXPECT_EQ(HookLines(world, "Pong"), (Strings{"r.Pong"}));
}

// Even a delay of zero is queued, so a caller can rely on Invoke returning before the method runs.
TEST_F(DelayedCallTest, ZeroDelayRunsOnTheNextPassNeverInsideTheCall) {
    recorder.Invoke("Ping", 0.f);
    EXPECT_TRUE(HookLines(world, "Ping").empty());
    Frames(1);
    EXPECT_EQ(HookLines(world, "Ping"), (Strings{"r.Ping"}));
}

TEST_F(DelayedCallTest, CallsMadeDuringAPassWaitForTheNextOne) {
    // Re-arms itself with no delay: must run once per frame, not loop forever in one pass.
    struct Repeater : engine::Component {
        static void Reflect(engine::TypeBuilder<Repeater>& type) { type.Method("Tick", &Repeater::Tick); }
        void Tick() {
            ++ticks;
            Invoke("Tick", 0.f);
        }
        int ticks = 0;
    };
    types.Register<Repeater>("Repeater");
    auto& repeater = world.CreateGameObject("repeater").AddComponent<Repeater>();
    repeater.Invoke("Tick", 0.f);
    Frames(3);
    EXPECT_EQ(repeater.ticks, 3);
}

TEST_F(DelayedCallTest, FrozenAtTimeScaleZero) {
    recorder.Invoke("Ping", 0.1f);
    world.Time().SetTimeScale(0.f);
    // A full second of frames passes with the game clock standing still, so none of the 0.1 s
    // delay is used up. Once the scale is back at 1, the whole delay still takes its 6 frames.
    Frames(60);
    EXPECT_TRUE(HookLines(world, "Ping").empty());
    world.Time().SetTimeScale(1.f);
    Frames(6);
    EXPECT_EQ(HookLines(world, "Ping").size(), 1u);
}

TEST_F(DelayedCallTest, UnregisteredMethodAndDestroyedTargetAreHandled) {
    // An unknown name is reported at the Invoke itself, as one logged error and no exception,
    // before any frame runs.
    recorder.Invoke("NoSuchMethod", 0.f);
    EXPECT_EQ(world.Log().ErrorCount(), 1u);
    recorder.Invoke("Ping", 0.1f);
    world.Destroy(recorder.GetGameObject());
    // Twice the 6 frames the call would need, so an empty trace means it was dropped with its
    // target and is not merely late.
    Frames(12);
    EXPECT_TRUE(HookLines(world, "Ping").empty());
    EXPECT_EQ(world.DelayedCalls().Size(), 0u);
}

TEST_F(DelayedCallTest, CallsDueInOnePassRunByDueTimeThenInTheOrderMade) {
    struct Case {
        std::vector<std::pair<std::string, float>> calls;  // method, delay
        Strings order;
    };
    // The third case mixes both rules: the two calls of no delay come first as Pong, Ping, then
    // the two at 0.3 s as Ping, Pong, each pair in the order made.
    for (const Case& c : {Case{{{"Pong", 0.2f}, {"Ping", 0.1f}}, {"r.Ping", "r.Pong"}},
                          Case{{{"Pong", 0.1f}, {"Ping", 0.1f}}, {"r.Pong", "r.Ping"}},
                          Case{{{"Ping", 0.3f}, {"Pong", 0.f}, {"Ping", 0.f}, {"Pong", 0.3f}},
                               {"r.Pong", "r.Ping", "r.Ping", "r.Pong"}}}) {
        // The recorder and world are shared by the cases, so lines of the case before must go.
        world.GetTrace().Clear();
        for (const auto& [method, delay] : c.calls) {
            recorder.Invoke(method, delay);
        }
        // One frame of 0.5 s passes all the due times at once, which puts the whole case in a
        // single pass.
        Frames(1, 0.5f);
        Strings calls;
        for (const std::string& line : HookLines(world)) {
            if (line.ends_with(".Ping") || line.ends_with(".Pong")) {
                calls.push_back(line);
            }
        }
        EXPECT_EQ(calls, c.order);
    }
}

TEST_F(DelayedCallTest, ManyCallsWithMostCancelledRunTheRestInOrder) {
    // Delays repeat, so many calls tie; three in four are cancelled before they are due.
    constexpr int Count = 400;
    std::vector<Caller*> callers;
    std::vector<float> delays;
    for (int i = 0; i < Count; ++i) {
        callers.push_back(&MakeCaller(i));
        // As i grows, (i * 7) % 11 walks through 0 to 10 out of order, giving delays from 0 to 0.5
        // s. Each delay falls to 36 or 37 callers, and the calls of no delay are those where i is
        // a multiple of 11.
        delays.push_back(0.05f * static_cast<float>((i * 7) % 11));
        callers.back()->Invoke("Call", delays.back());
    }
    Frames(1);  // the calls of no delay run
    for (int i = 0; i < Count; ++i) {
        if (i % 4 != 0) {
            callers[i]->CancelInvoke("Call");
        }
    }
    std::size_t waiting = 0;
    for (int i = 0; i < Count; ++i) {
        // Of the 100 multiples of 4, the 10 that are also multiples of 11 have already run, so 90
        // calls remain. Cancelled calls must leave the count at once, not when they fall due.
        waiting += i % 4 == 0 && delays[i] > 0.f ? 1 : 0;
    }
    EXPECT_EQ(world.DelayedCalls().Size(), waiting);
    Frames(40);
    std::vector<int> expected(Count);
    std::iota(expected.begin(), expected.end(), 0);
    // The sort is stable, so equal delays keep index order, which is the order the calls were
    // made.
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) { return delays[a] < delays[b]; });
    // A caller with no delay ran before the cancelling, so it stays in the list even when its
    // index is not a multiple of 4.
    std::erase_if(expected, [&](int i) { return i % 4 != 0 && delays[i] > 0.f; });
    EXPECT_EQ(log, expected);
    EXPECT_EQ(world.DelayedCalls().Size(), 0u);
}

TEST_F(DelayedCallTest, ACallCancelsCallsDueLaterInTheSamePass) {
    Caller& silencer = MakeCaller(1);
    Caller& silenced = MakeCaller(2);
    Caller& bystander = MakeCaller(3);
    silencer.silenced = {&silenced};
    silenced.Invoke("Call", 0.3f);
    silenced.Invoke("Call", 0.2f);
    // By due time the pass runs 2 at 0.05 s, then -1 at 0.1 s, which cancels the calls at 0.2 s
    // and 0.3 s, then 3 at 0.2 s.
    silencer.Invoke("Silence", 0.1f);
    bystander.Invoke("Call", 0.2f);  // the same name on another component runs
    silenced.Invoke("Call", 0.05f);  // already run when the silencer comes
    Frames(1, 0.5f);
    EXPECT_EQ(log, (std::vector<int>{2, -1, 3}));
    EXPECT_EQ(silencer.sawPending, std::vector<bool>{true}) << "due later in the pass, so pending";
    EXPECT_EQ(world.DelayedCalls().Size(), 0u);
}

}  // namespace

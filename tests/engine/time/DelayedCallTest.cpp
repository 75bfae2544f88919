#include <gtest/gtest.h>

#include "support/HookRecorder.h"

using testing_support::HookLines;
using testing_support::HookRecorder;
using testing_support::WorldFixture;
using Strings = std::vector<std::string>;

namespace {

class DelayedCallTest : public ::testing::Test, protected WorldFixture {
protected:
    HookRecorder& recorder = *Recorded("r").GetComponent<HookRecorder>();
};

TEST_F(DelayedCallTest, RunsAfterItsScaledDelayEvenOnAnInactiveObject) {
    recorder.Invoke("Ping", 0.5f);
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
    Frames(60);
    EXPECT_TRUE(HookLines(world, "Ping").empty());
    world.Time().SetTimeScale(1.f);
    Frames(6);
    EXPECT_EQ(HookLines(world, "Ping").size(), 1u);
}

TEST_F(DelayedCallTest, UnregisteredMethodAndDestroyedTargetAreHandled) {
    recorder.Invoke("NoSuchMethod", 0.f);
    EXPECT_EQ(world.Log().ErrorCount(), 1u);
    recorder.Invoke("Ping", 0.1f);
    world.Destroy(recorder.GetGameObject());
    Frames(12);
    EXPECT_TRUE(HookLines(world, "Ping").empty());
    EXPECT_EQ(world.DelayedCalls().Size(), 0u);
}

}  // namespace

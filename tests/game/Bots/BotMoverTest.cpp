/*
 * Checks how a parent walks to a check point, chases the boy, freezes and returns to its start. A
 * patrol counts down, walks, raises the check on arrival, waits, runs its callback and turns home;
 * a chase stops it, a reset freezes the parent and a continue clears everything. The fixture
 * subscribes to the mover's events and notes them with the test's own clock. That clock advances
 * only in Step, so timed tests must run their frames through Step or StepUntil.
 */
#include "game/Bots/BotMover.h"

#include <cmath>
#include <optional>
#include <vector>

#include "engine/animation/Animator.h"
#include "tests/game/Bots/ParentsFixture.h"

namespace {

using bots_test::Frame;

class BotMoverTest : public bots_test::ParentsFixture {
protected:
    void SetUp() override {
        // Runs first because it sets up mom, whose mover the handlers below attach to.
        ParentsFixture::SetUp();
        mover = &mom->BotMover();
        mover->onTimer.Add([this](float seconds) { timers.push_back(seconds); });
        mover->onPatrol.Add([this] { patrolAt = elapsed; });
        mover->onCheck.Add([this](bool talk) {
            checks.push_back(talk);
            checkAt = elapsed;
        });
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            app.Step(Frame);
            // Added after the step, so an event raised during a step is noted with the time at
            // which that step began, one frame less than the time after it.
            elapsed += Frame;
        }
    }
    template <class F>
    bool StepUntil(float seconds, F&& done) {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // once more at the end, so the last step counts too.
        for (float time = 0.f; time < seconds && !done(); time += Frame) {
            Step();
        }
        return done();
    }
    [[nodiscard]] glm::vec3 Feet() const {
        const engine::NavMeshAgent& agent = mover->Agent();
        // The agent's object stands its base offset above the floor; taking that off gives the
        // point that arrival is measured from.
        return agent.GetTransform().Position() - glm::vec3(0.f, agent.BaseOffset(), 0.f);
    }

    game::BotMover* mover = nullptr;
    float elapsed = 0.f;
    std::vector<float> timers;
    std::vector<bool> checks;
    std::optional<float> patrolAt;
    std::optional<float> checkAt;
    int checkedCalls = 0;
    const glm::vec3 kitchen{4.f, 0.f, 3.f};  // 1.4 m from Mom's start
    const glm::vec3 home{5.f, 0.f, 4.f};
};

TEST_F(BotMoverTest, CountdownReportsWholeSecondsAndTheWalkBeginsAfterTheirCeiling) {
    struct Case {
        float delay;
        std::vector<float> timers;
        float walkAt;
    };
    // A delay of 2.5 reports 2.5, 1.5 and 0.5 with a full second after each, so the walk begins at
    // 3 s and not at 2.5. Zero and negative delays report nothing and walk at once.
    for (const Case& testCase : {Case{2.5f, {2.5f, 1.5f, 0.5f}, 3.f}, Case{3.f, {3.f, 2.f, 1.f}, 3.f},
                                 Case{0.f, {}, 0.f}, Case{-1.f, {}, 0.f}}) {
        SCOPED_TRACE(testCase.delay);
        timers.clear();
        patrolAt.reset();
        // Restarts the clock so that the noted walk time is counted from this case's own
        // StartPatrol.
        elapsed = 0.f;
        mover->StartPatrol(kitchen, false, testCase.delay, [] {});
        ASSERT_TRUE(StepUntil(5.f, [&] { return patrolAt.has_value(); }));
        EXPECT_EQ(timers, testCase.timers);
        EXPECT_NEAR(*patrolAt, testCase.walkAt, 2.f * Frame);
        mover->Continue();  // the next case starts calm at home
        Step();
    }
}

TEST_F(BotMoverTest, WalksChecksWithTheTalkFlagWaitsAndTurnsHome) {
    mover->StartPatrol(kitchen, true, 0.f, [this] { ++checkedCalls; });
    EXPECT_TRUE(checks.empty()) << "1.4 m away: not arrived yet";
    ASSERT_TRUE(StepUntil(5.f, [&] { return !checks.empty(); }));
    EXPECT_EQ(checks, std::vector<bool>{true});
    EXPECT_LE(glm::distance(Feet(), kitchen), 0.5f + 1e-4f) << "arrived within half a metre";
    const float arrivedAt = elapsed;
    ASSERT_TRUE(StepUntil(3.f, [&] { return checkedCalls > 0; }));
    // The check is raised on arrival, but the callback comes only after a 2 s wait, together with
    // the turn home.
    EXPECT_NEAR(elapsed - arrivedAt, 2.f, 2.f * Frame) << "the wait at the check point";
    EXPECT_EQ(mover->Agent().Destination(), home) << "turned home";
    Step(240);
    EXPECT_EQ(checkedCalls, 1);
    EXPECT_EQ(checks.size(), 1u);
    EXPECT_LT(glm::distance(Feet(), home), 0.5f) << "walked home";
}

TEST_F(BotMoverTest, APatrolThatStartsWithinHalfAMetreChecksInsideTheCall) {
    // 0.3 m along both axes is about 0.42 m away, inside the half metre, so the check is noted
    // without a single step.
    mover->StartPatrol(Feet() + glm::vec3(0.3f, 0.f, 0.3f), false, 0.f, [] {});
    EXPECT_EQ(checks, std::vector<bool>{false});
}

TEST_F(BotMoverTest, ArrivalCountsFromTheFeetWhateverTheBaseOffset) {
    // Measured from the object itself, the distance to a floor point could not fall below 0.8 m,
    // and the half metre would never be reached.
    mover->Agent().SetBaseOffset(0.8f);  // the body raised: the object stands 0.8 above the floor
    mover->StartPatrol(kitchen, false, 0.f, [] {});
    EXPECT_TRUE(StepUntil(5.f, [&] { return !checks.empty(); })) << "a floor check point is reached";
}

TEST_F(BotMoverTest, ACheckPointOffTheMeshIsNamedInAWarning) {
    const std::size_t mark = Mark();
    // The point hangs 2 m above the floor. The warning is raised inside the call and gives the
    // coordinates with two decimals.
    mover->StartPatrol({4.f, 2.f, 3.f}, false, 0.f, [] {});
    EXPECT_EQ(CountFrom(mark, "check point 4.00 2.00 3.00 lies off the navigation mesh"), 1u);
    mover->Continue();
    mover->StartPatrol(kitchen, false, 0.f, [] {});
    EXPECT_EQ(CountFrom(mark, "lies off the navigation mesh"), 1u) << "a floor point is on the mesh";
}

TEST_F(BotMoverTest, OverlappingPatrolsBothWalkToTheNewestPointAndRaiseTheNewestCallback) {
    int firstCalls = 0;
    int secondCalls = 0;
    mover->StartPatrol(kitchen, false, 1.f, [&] { ++firstCalls; });
    Step(30);
    // Comes while the first patrol is still counting down. Both routines go on but share one
    // target and one callback, so the second callback runs twice and the first not at all.
    mover->StartPatrol({3.f, 0.f, 3.f}, true, 1.f, [&] { ++secondCalls; });
    Step(60 * 8);
    EXPECT_EQ(checks.size(), 2u) << "both routines check";
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(secondCalls, 2);
    EXPECT_LT(glm::distance(Feet(), home), 0.5f);
}

TEST_F(BotMoverTest, AChaseRunsAtRunSpeedAndReportsEveryFrameWithinTheCatchDistanceEqualityIncluded) {
    int chases = 0;
    mover->onChase.Add([&] { ++chases; });
    // The catch distance is set a millimetre below the real distance, which must not report, and
    // then exactly to it, which must.
    for (const float slack : {-1e-3f, 0.f}) {
        SCOPED_TRACE(slack);
        PlaceParent(*mom, {0.f, 0.f, 0.f}, 90.f);
        PlaceBoy({3.f, 0.f, 0.f});
        Step(5);
        const float distance = glm::distance(Feet(), Boy().GetTransform().Position());
        // The value travels as JSON text; dump writes enough digits to read the same number back,
        // which the equality case depends on.
        SetField(*mover, "_catchDistance", nlohmann::json(distance + slack).dump().c_str());
        chases = 0;
        mover->FollowPlayer(Boy());
        Step();  // the chase step runs in the update; the agent had no path to move on
        EXPECT_FLOAT_EQ(mover->Agent().Speed(), 3.5f);
        EXPECT_FLOAT_EQ(mover->Agent().StoppingDistance(), distance + slack);
        EXPECT_EQ(chases, slack < 0.f ? 0 : 1);
        if (slack == 0.f) {
            Step(30);
            // One report from the single step above and 30 from these.
            EXPECT_EQ(chases, 31) << "raised on every frame while that close";
        }
        mover->Continue();
        Step();
    }
}

TEST_F(BotMoverTest, AChaseThatStartsDuringAPatrolStopsItForGood) {
    mover->StartPatrol(kitchen, false, 1.f, [this] { ++checkedCalls; });
    // Called during the one-second countdown, so the walk has not begun; six seconds later it
    // still has not.
    mover->FollowPlayer(Boy());
    Step(60 * 6);
    EXPECT_FALSE(patrolAt.has_value()) << "the countdown was stopped at the first chase step";
    EXPECT_EQ(checkedCalls, 0);
}

TEST_F(BotMoverTest, VictoryFreezesTheParentAndAContinueBringsItBackCalm) {
    const glm::vec3 start = mover->Agent().GetTransform().Position();
    mover->StartPatrol(kitchen, false, 0.f, [this] { ++checkedCalls; });
    Step(20);
    // Reset freezes the parent, and only Continue lifts that: until then the speed is 0 and a
    // chase is refused.
    mover->Reset();
    EXPECT_FLOAT_EQ(mover->Agent().Speed(), 0.f);
    mover->FollowPlayer(Boy());
    EXPECT_FALSE(mover->IsChasing()) << "a frozen parent does not chase";
    // Gives the agent time to come to rest before its place is noted.
    Step(60);
    const glm::vec3 frozenAt = Feet();
    Step(120);
    EXPECT_LT(glm::distance(Feet(), frozenAt), 1e-3f) << "stands still";
    EXPECT_NEAR(mom->GetGameObject().GetComponent<engine::Animator>()->GetFloat("Speed"), 0.f, 1e-4f)
        << "the animation follows the agent, frozen too";
    EXPECT_TRUE(checks.empty()) << "the routine goes on testing, never arriving";

    // Changed on purpose, so that the 0 expected below proves Continue restores it.
    mover->Agent().SetStoppingDistance(0.7f);
    mover->Continue();
    EXPECT_FALSE(mover->IsFrozen());
    EXPECT_LT(glm::distance(mover->Agent().GetTransform().Position(), start), 1e-3f)
        << "back at the start pose";
    EXPECT_FLOAT_EQ(mover->Agent().Speed(), 1.5f) << "the walking speed taken at start";
    EXPECT_FLOAT_EQ(mover->Agent().StoppingDistance(), 0.f);
    Step(60 * 5);
    EXPECT_TRUE(checks.empty()) << "the patrol is gone";
    EXPECT_EQ(checkedCalls, 0);
}

TEST_F(BotMoverTest, TheSpeedParameterFollowsTheAgentEveryFrame) {
    // The goal is about 6.4 m from home, so at 1.5 m/s the parent is still walking when its speed
    // is read.
    mover->StartPatrol({0.f, 0.f, 0.f}, false, 0.f, [] {});
    Step(60);
    const float speed = glm::length(mover->Agent().Velocity());
    EXPECT_GT(speed, 1.f);
    Step();
    EXPECT_NEAR(mom->GetGameObject().GetComponent<engine::Animator>()->GetFloat("Speed"),
                glm::length(mover->Agent().Velocity()), 1e-4f);
}

}  // namespace

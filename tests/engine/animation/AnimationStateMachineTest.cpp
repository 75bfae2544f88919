/*
 * Checks an animation state machine by stepping it through hand-built graphs and comparing the
 * signals it writes, and tests the definition check by spoiling one valid graph in different ways.
 * ParentGraph supplies the graph for the fixture, the frame rate test and the problem cases. A
 * fixture test sets parameters or jumps with Play, then calls Step, which turns the raw signals of
 * one step into lines such as "state Moving" or "event Hit". States and parameters are looked up
 * by name and passed on as indices, with -1 for an unknown name. Signal indices point back into
 * the graph the machine was built from.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationStateMachine.h"

using engine::AnimationConditionMode;
using engine::AnimationParameterKind;
using engine::AnimationStateMachine;
using Strings = std::vector<std::string>;

namespace {

engine::AnimationCondition Above(std::string parameter, float threshold) {
    return {std::move(parameter), AnimationConditionMode::Greater, threshold};
}
engine::AnimationCondition Below(std::string parameter, float threshold) {
    return {std::move(parameter), AnimationConditionMode::Less, threshold};
}
engine::AnimationCondition Triggered(std::string parameter) {
    return {std::move(parameter), AnimationConditionMode::Trigger, 0.f};
}
// Without an exit time a transition waits on its conditions alone. With one it may have an empty
// condition list, as the move from Attack to Moving does at 1, the end of the clip.
engine::AnimationTransition Transition(std::string from, std::string to,
                                       std::vector<engine::AnimationCondition> conditions,
                                       float exitTime = engine::AnimationTransition::NoExitTime) {
    return {std::move(from), std::move(to), std::move(conditions), exitTime};
}

/// A parent's graph: idle until it walks, an attack from any state that plays out and returns
/// to walking, and a one-shot wave that no transition leaves.
engine::AnimationDefinition ParentGraph() {
    // The problem cases further down address this graph by position, such as transitions[2] or
    // /states/4, so changing the order or number of entries here also changes their expected
    // pointers and name lists.
    engine::AnimationDefinition graph;
    graph.parameters = {{"Speed", AnimationParameterKind::Float, 0.f},
                        {"Attack", AnimationParameterKind::Trigger, 0.f},
                        {"Wave", AnimationParameterKind::Trigger, 0.f},
                        {"Rate", AnimationParameterKind::Float, 2.f}};
    // Wave lists End at 1 before Begin at 0, which lets the tests see that events fire by time and
    // not by list order. Run takes its speed from Rate, 2 by default, so its 1 s clip passes in
    // 0.5 s.
    graph.states = {
        {"Idle", {"idle", 2.f, true, {}}, 1.f, ""},
        {"Moving", {"walk", 1.f, true, {{0.25f, "PlayBotStep", {}}, {0.75f, "PlayBotStep", {}}}}, 1.f, ""},
        {"Attack", {"attack", 0.5f, false, {{0.5f, "Hit", {}}}}, 1.f, ""},
        {"Wave", {"wave", 1.f, false, {{1.f, "End", {}}, {0.f, "Begin", {}}}}, 1.f, ""},
        {"Run", {"run", 1.f, true, {{0.f, "Stride", {}}}}, 1.f, "Rate"},
    };
    graph.transitions = {
        Transition("Idle", "Moving", {Above("Speed", 0.1f)}),
        Transition("Moving", "Idle", {Below("Speed", 0.1f)}),
        Transition("*", "Attack", {Triggered("Attack")}),
        Transition("Attack", "Moving", {}, 1.f),
        Transition("Idle", "Wave", {Triggered("Wave")}),
    };
    graph.defaultState = "Idle";
    return graph;
}

class AnimationStateMachineTest : public ::testing::Test {
protected:
    /// Steps once and returns what happened: "state NAME" or "event METHOD@CLIPTIME".
    Strings Step(float seconds) {
        // The largest step compared through this helper gives six signals, for three seconds of
        // walking, so 32 leaves ample room. The overflow flag is not looked at here; a test about
        // a full buffer has to call the machine directly.
        std::array<AnimationStateMachine::Signal, 32> buffer{};
        const AnimationStateMachine::StepResult result = machine.Step(seconds, buffer);
        Strings lines;
        for (std::size_t i = 0; i < result.signalCount; ++i) {
            const AnimationStateMachine::Signal signal = buffer[i];
            const engine::AnimationState& state = graph.states[static_cast<std::size_t>(signal.state)];
            if (signal.kind == AnimationStateMachine::SignalKind::StateEntered) {
                lines.push_back("state " + state.name);
            } else {
                const engine::AnimationEvent& event =
                    state.clip.events[static_cast<std::size_t>(signal.event)];
                lines.push_back("event " + event.method);
            }
        }
        return lines;
    }
    Strings Steps(int count, float seconds) {
        Strings lines;
        for (int i = 0; i < count; ++i) {
            for (std::string& line : Step(seconds)) {
                lines.push_back(std::move(line));
            }
        }
        return lines;
    }
    std::string State() const { return machine.StateName(machine.CurrentState()); }
    void Play(std::string_view state) { machine.Play(machine.FindState(state)); }
    // An unknown name gives -1, which the setters ignore, so a misspelt name in a test shows up
    // only as a missing effect.
    int Parameter(std::string_view name) const { return machine.FindParameter(name); }

    // Members are initialised in declaration order, so the graph must stand before the machine
    // that is built from it.
    engine::AnimationDefinition graph = ParentGraph();
    AnimationStateMachine machine{graph};
};

TEST_F(AnimationStateMachineTest, TheParentGraphIsValid) {
    EXPECT_EQ(engine::CheckAnimationDefinition(graph), std::vector<engine::AnimationProblem>{});
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(machine.GetFloat(Parameter("Rate")), 2.f);
}

struct ThresholdCase {
    float speed;
    const char* expected;  // the state after one step from Idle, then after a second from there
    // The state after one step from Moving, which the test enters with Play whatever the first
    // step gave.
    const char* expectedBack;
};

void PrintTo(const ThresholdCase& c, std::ostream* out) {
    *out << "Speed " << c.speed;
}

class FloatThresholdTest : public AnimationStateMachineTest,
                           public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(FloatThresholdTest, FloatConditionsCompareStrictly) {
    machine.SetFloat(Parameter("Speed"), GetParam().speed);
    Step(0.1f);
    EXPECT_EQ(State(), GetParam().expected);
    Play("Moving");
    Step(0.1f);
    EXPECT_EQ(State(), GetParam().expectedBack);
}

INSTANTIATE_TEST_SUITE_P(Speeds, FloatThresholdTest,
                         ::testing::Values(ThresholdCase{0.5f, "Moving", "Moving"},
                                           ThresholdCase{0.1f, "Idle", "Moving"},  // neither above nor below
                                           ThresholdCase{0.f, "Idle", "Idle"},
                                           ThresholdCase{-3.f, "Idle", "Idle"}));

TEST_F(AnimationStateMachineTest, ATriggerFiresItsTransitionAndIsUsedUp) {
    machine.SetTrigger(Parameter("Attack"));
    EXPECT_EQ(Step(0.1f), Strings{"state Attack"});
    EXPECT_FALSE(machine.IsTriggerSet(Parameter("Attack")));
    EXPECT_EQ(machine.ClipTime(), 0.1f);  // the rest of the step plays in the new state
}

TEST_F(AnimationStateMachineTest, ATriggerWithNoTransitionWaitingStaysSetUntilOneUsesIt) {
    // "Wave" leaves only Idle: set while walking, it waits for the walk to end.
    machine.SetFloat(Parameter("Speed"), 1.f);
    Step(0.1f);
    machine.SetTrigger(Parameter("Wave"));
    Steps(10, 0.1f);
    EXPECT_EQ(State(), "Moving");
    EXPECT_TRUE(machine.IsTriggerSet(Parameter("Wave")));
    machine.SetFloat(Parameter("Speed"), 0.f);
    // Two transitions chain within this step: speed 0 is below 0.1, so the walk turns to Idle,
    // where the waiting trigger leads on to Wave at once, and the event at time 0 fires on entry.
    EXPECT_EQ(Step(0.1f), (Strings{"state Idle", "state Wave", "event Begin"}));
    EXPECT_FALSE(machine.IsTriggerSet(Parameter("Wave")));

    // An any-state transition never fires into the state that plays: its trigger waits.
    Play("Attack");
    machine.SetTrigger(Parameter("Attack"));
    Step(0.1f);
    EXPECT_TRUE(machine.IsTriggerSet(Parameter("Attack")));
    ASSERT_EQ(State(), "Attack");
    machine.ResetTrigger(Parameter("Attack"));
    EXPECT_FALSE(machine.IsTriggerSet(Parameter("Attack")));
}

TEST_F(AnimationStateMachineTest, AnExitTimeFiresInsideTheStepThatReachesIt) {
    machine.SetFloat(Parameter("Speed"), 1.f);
    machine.SetTrigger(Parameter("Attack"));
    // A step of 0 s still takes a ready transition but moves no clip time, so the attack starts at
    // exactly 0.
    EXPECT_EQ(Step(0.f), Strings{"state Attack"});
    EXPECT_EQ(Step(0.3f), Strings{});
    // The clip ends at 0.5 s: its last event, the move to Moving, 0.1 s of walking.
    EXPECT_EQ(Step(0.3f), (Strings{"event Hit", "state Moving"}));
    EXPECT_NEAR(machine.ClipTime(), 0.1f, 1e-6f);
}

// Runs the same second of play in 60 small steps and in 4 large ones. The steps of 0.25 s end
// right on Hit at 0.5 and on the walk's event at 0.25, so a boundary counted twice or skipped
// would change the event total.
TEST(AnimationStateMachineFrameRateTest, TheResultDoesNotDependOnTheFrameRate) {
    auto afterOneSecond = [](float frame) {
        engine::AnimationDefinition graph = ParentGraph();
        AnimationStateMachine machine(graph);
        machine.SetFloat(machine.FindParameter("Speed"), 1.f);
        machine.SetTrigger(machine.FindParameter("Attack"));
        std::array<AnimationStateMachine::Signal, 8> buffer{};
        int events = 0;
        // Adding 0.5 before the cast rounds to the nearest whole number, so a quotient that lands
        // just under 60 still gives 60 steps.
        for (int i = 0; i < static_cast<int>(1.f / frame + 0.5f); ++i) {
            const auto result = machine.Step(frame, buffer);
            for (std::size_t s = 0; s < result.signalCount; ++s) {
                events += buffer[s].kind == AnimationStateMachine::SignalKind::Event ? 1 : 0;
            }
        }
        return std::pair(machine.ClipTime(), events);
    };
    const auto [fineTime, fineEvents] = afterOneSecond(1.f / 60.f);
    const auto [coarseTime, coarseEvents] = afterOneSecond(1.f / 4.f);
    EXPECT_NEAR(fineTime, 0.5f, 1e-4f);  // 0.5 s of attack, then 0.5 s of walking
    EXPECT_NEAR(coarseTime, fineTime, 1e-4f);
    EXPECT_EQ(fineEvents, 2);  // Hit, then the walk's step at 0.25
    EXPECT_EQ(coarseEvents, fineEvents);
}

TEST_F(AnimationStateMachineTest, PlayJumpsAtOnceAndRestartsTheStateThatPlays) {
    machine.SetFloat(Parameter("Speed"), 1.f);
    Play("Moving");
    EXPECT_EQ(State(), "Moving");
    Step(0.5f);
    Play("Moving");
    // The clip time is what proves the restart: going on from 0.5 to 0.8 would pass the event at
    // 0.75 and give the same single line as the step below.
    EXPECT_EQ(machine.ClipTime(), 0.f);
    EXPECT_EQ(Step(0.3f), Strings{"event PlayBotStep"});  // from the start again
    EXPECT_EQ(machine.FindState("Jump"), -1);
    machine.Play(-1);  // an unknown index changes nothing
    EXPECT_EQ(State(), "Moving");
    EXPECT_EQ(machine.FindParameter("Sped"), -1);
}

TEST_F(AnimationStateMachineTest, IndicesOutOfRangeOrOfTheOtherKindAreIgnored) {
    const int speed = Parameter("Speed");
    const int attack = Parameter("Attack");
    // The first two calls use an existing index of the wrong kind, the next two an index outside
    // the list. None of them may change a value: Speed stays 0, so the later step leaves the graph
    // in Idle.
    machine.SetTrigger(speed);
    machine.SetFloat(attack, 5.f);
    machine.SetFloat(-1, 5.f);
    machine.SetTrigger(99);
    EXPECT_EQ(machine.GetFloat(speed), 0.f);
    EXPECT_FALSE(machine.IsTriggerSet(attack));
    EXPECT_EQ(machine.GetFloat(99), 0.f);
    EXPECT_EQ(machine.StateName(-1), "");
    EXPECT_EQ(Step(0.1f), Strings{});
    EXPECT_EQ(State(), "Idle");
}

// Plays one state through the listed steps and expects the lines of the whole run joined, so a
// case checks how often and in what order events fire, not in which step.
struct EventCase {
    const char* name;
    const char* state;
    std::vector<float> steps;
    Strings expected;
};

// gtest finds this overload through the argument's type and prints the case by its name, so it
// must stay in the same namespace as the struct.
void PrintTo(const EventCase& c, std::ostream* out) {
    *out << c.name;
}

class ClipEventTest : public AnimationStateMachineTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(ClipEventTest, FiresWhenTheClipTimeReachesIt) {
    machine.SetFloat(Parameter("Speed"), 1.f);  // keeps Moving from turning to Idle
    Play(GetParam().state);
    Strings fired;
    for (const float step : GetParam().steps) {
        for (std::string& line : Step(step)) {
            fired.push_back(std::move(line));
        }
    }
    EXPECT_EQ(fired, GetParam().expected);
}

const Strings TwoSteps{"event PlayBotStep", "event PlayBotStep"};

INSTANTIATE_TEST_SUITE_P(
    Clips, ClipEventTest,
    ::testing::Values(
        EventCase{"NotBeforeItsTime", "Moving", {0.2f, 0.04f}, {}},
        EventCase{"AtItsTimeExactly", "Moving", {0.25f}, {"event PlayBotStep"}},
        EventCase{"OnTheWrapOfALoop", "Moving", {0.7f, 0.6f}, {TwoSteps[0], TwoSteps[0], TwoSteps[0]}},
        EventCase{"OnEveryPassOfALongStep",
                  "Moving",
                  {3.f},
                  {TwoSteps[0], TwoSteps[0], TwoSteps[0], TwoSteps[0], TwoSteps[0], TwoSteps[0]}},
        EventCase{"AtZeroOnTheFirstStepAndEachWrap",
                  "Run",
                  {0.f, 0.2f, 0.3f, 0.5f, 0.25f},
                  {"event Stride", "event Stride", "event Stride"}},  // rate 2: wraps at 0.5 s, 1 s
        EventCase{"OncePerEntryOfAClipThatDoesNotLoop",
                  "Wave",
                  {0.5f, 0.5f, 5.f, 5.f},
                  {"event Begin", "event End"}},
        EventCase{"InTimeOrderWithinAStep", "Wave", {2.f}, {"event Begin", "event End"}}));

TEST_F(AnimationStateMachineTest, AClipThatDoesNotLoopFiresAgainWhenPlayedAgain) {
    Play("Wave");
    EXPECT_EQ(Step(2.f), (Strings{"event Begin", "event End"}));
    Play("Wave");
    EXPECT_EQ(Step(2.f), (Strings{"event Begin", "event End"}));
    EXPECT_EQ(machine.ClipTime(), 1.f);  // held at its end
    // Normalized time is not held with the clip time: 2 s over a 1 s clip gives 2, so it goes on
    // counting past the end.
    EXPECT_EQ(machine.NormalizedTime(), 2.f);
}

TEST_F(AnimationStateMachineTest, ASpeedParameterScalesTheStateAndZeroHoldsIt) {
    Play("Run");
    Step(0.1f);
    EXPECT_NEAR(machine.ClipTime(), 0.2f, 1e-6f);
    machine.SetFloat(Parameter("Rate"), -1.f);  // negative plays at 0
    // Even the event at 0 stays silent: it fired in the first step, and a clip held at 0.2 reaches
    // no other time.
    EXPECT_EQ(Step(10.f), Strings{});
    EXPECT_NEAR(machine.ClipTime(), 0.2f, 1e-6f);
}

TEST_F(AnimationStateMachineTest, AFullBufferDropsTheRestAndSaysSo) {
    machine.SetFloat(Parameter("Speed"), 1.f);
    Play("Moving");
    // Ten seconds of the walk hold 20 events, two for each 1 s loop, and only 3 fit here. The flag
    // tells the caller that signals were dropped.
    std::array<AnimationStateMachine::Signal, 3> buffer{};
    const AnimationStateMachine::StepResult result = machine.Step(10.f, buffer);
    EXPECT_EQ(result.signalCount, 3u);
    EXPECT_TRUE(result.overflowed);
    EXPECT_NEAR(machine.ClipTime(), 0.f, 1e-5f);  // the time still advanced in full
}

// An exit time of 0 is reached the moment a state is entered, so A and B would trade places
// without end inside one step; the limit breaks that loop. The buffer needs room for as many
// signals as the limit allows, and the last check holds only while the limit is even.
TEST(AnimationStateMachineLimitTest, TransitionsThatFeedEachOtherStopAtTheLimitPerStep) {
    engine::AnimationDefinition graph;
    graph.states = {{"A", {"a", 1.f, true, {}}, 1.f, ""}, {"B", {"b", 1.f, true, {}}, 1.f, ""}};
    graph.transitions = {Transition("A", "B", {}, 0.f), Transition("B", "A", {}, 0.f)};
    ASSERT_TRUE(engine::CheckAnimationDefinition(graph).empty());
    AnimationStateMachine machine(graph);
    std::array<AnimationStateMachine::Signal, 16> buffer{};
    EXPECT_EQ(machine.Step(1.f / 60.f, buffer).signalCount,
              static_cast<std::size_t>(AnimationStateMachine::MaxTransitionsPerStep));
    EXPECT_EQ(machine.StateName(machine.CurrentState()), "A");  // an even number of moves
}

// The edit is a plain function pointer, so the lambdas in the cases can't have captures. It
// receives a fresh ParentGraph in each run, and the expected problem is compared by both path and
// text.
struct ProblemCase {
    const char* name;
    void (*spoil)(engine::AnimationDefinition&);
    engine::AnimationProblem expected;
};

void PrintTo(const ProblemCase& c, std::ostream* out) {
    *out << c.name;
}

class AnimationDefinitionProblemTest : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(AnimationDefinitionProblemTest, NamesThePlaceAndTheReason) {
    engine::AnimationDefinition graph = ParentGraph();
    GetParam().spoil(graph);
    // The whole list is compared, so a spoiled graph must give this one problem and no other.
    EXPECT_EQ(engine::CheckAnimationDefinition(graph), std::vector{GetParam().expected});
}

// Each edit breaks one rule alone. State 4, Run, can be renamed because no transition names it,
// and transition 3 is the one left with nothing to wait for because it has no condition. A near
// miss such as 'Movin' gets a suggestion, while 'Jump' resembles no state and gets the known names
// in graph order.
INSTANTIATE_TEST_SUITE_P(
    Problems, AnimationDefinitionProblemTest,
    ::testing::Values(
        ProblemCase{"UnknownTargetState",
                    [](auto& g) { g.transitions[0].to = "Movin"; },
                    {"/transitions/0/to", "unknown state 'Movin' (did you mean 'Moving'?)"}},
        ProblemCase{"UnknownSourceState",
                    [](auto& g) { g.transitions[1].from = "Jump"; },
                    {"/transitions/1/from",
                     "unknown state 'Jump' (known: Idle, Moving, Attack, Wave, Run); \"*\" means any state"}},
        ProblemCase{
            "UnknownParameter",
            [](auto& g) { g.transitions[0].conditions[0].parameter = "Sped"; },
            {"/transitions/0/conditions/0/parameter", "unknown parameter 'Sped' (did you mean 'Speed'?)"}},
        ProblemCase{"TriggerTestOfAFloat",
                    [](auto& g) { g.transitions[0].conditions[0].mode = AnimationConditionMode::Trigger; },
                    {"/transitions/0/conditions/0/mode",
                     "parameter 'Speed' is a float: compare it with \"mode\": \"Greater\" or \"Less\" and a "
                     "\"threshold\""}},
        ProblemCase{"ComparisonOfATrigger",
                    [](auto& g) { g.transitions[2].conditions[0].mode = AnimationConditionMode::Less; },
                    {"/transitions/2/conditions/0/mode",
                     "parameter 'Attack' is a trigger: its condition has \"mode\": \"Trigger\""}},
        ProblemCase{"NegativeLength",
                    [](auto& g) { g.states[0].clip.length = -1.f; },
                    {"/states/0/clip/length", "the clip's length is -1 s; it must be above 0"}},
        ProblemCase{
            "EventAfterTheClip",
            [](auto& g) { g.states[1].clip.events[1].time = 1.5f; },
            {"/states/1/clip/events/1/time", "the event's time 1.5 s is outside its clip (0 to 1 s)"}},
        ProblemCase{"EventWithoutMethod",
                    [](auto& g) { g.states[2].clip.events[0].method.clear(); },
                    {"/states/2/clip/events/0/method", "a clip event needs the name of the method it calls"}},
        ProblemCase{"RepeatedState",
                    [](auto& g) { g.states[4].name = "Idle"; },
                    {"/states/4/name", "state 'Idle' is already defined at /states/0"}},
        ProblemCase{"RepeatedParameter",
                    [](auto& g) {
                        // Added after the graph's four parameters, the copy has index 4 and is the
                        // one reported; the text names the first definition at 0.
                        g.parameters.push_back({"Speed", AnimationParameterKind::Float, 1.f});
                    },
                    {"/parameters/4/name", "parameter 'Speed' is already defined at /parameters/0"}},
        ProblemCase{"SpeedFromATrigger",
                    [](auto& g) { g.states[4].speedParameter = "Wave"; },
                    {"/states/4/speedParameter", "parameter 'Wave' is a trigger; the speed needs a float"}},
        ProblemCase{"NegativeSpeed",
                    [](auto& g) { g.states[1].speed = -2.f; },
                    {"/states/1/speed", "the speed must be 0 or more"}},
        ProblemCase{"NegativeExitTime",
                    [](auto& g) { g.transitions[3].exitTime = -0.5f; },
                    {"/transitions/3/exitTime", "the exit time is a fraction of the clip, 0 or more"}},
        ProblemCase{"NothingToWaitFor",
                    [](auto& g) { g.transitions[3].exitTime = engine::AnimationTransition::NoExitTime; },
                    {"/transitions/3",
                     "a transition needs a condition or an exit time, or it would fire on every step"}},
        ProblemCase{"UnknownDefaultState",
                    [](auto& g) { g.defaultState = "Sleep"; },
                    {"/defaultState", "unknown state 'Sleep' (known: Idle, Moving, Attack, Wave, Run)"}},
        ProblemCase{"NoStates",
                    [](auto& g) {
                        // The transitions and the default state go too, so no name is left that
                        // points to a state that is gone, and the empty list is the only problem.
                        g.states.clear();
                        g.transitions.clear();
                        g.defaultState.clear();
                    },
                    {"/states", "an animation graph needs at least one state"}}));

}  // namespace

/*
 * Times one animation frame for 100, 1000 and 10000 machines, first as components in a stepped
 * world and then as state machines alone, so the gap between the two shows what the world around
 * them costs. Both runs use the same graph and the same pattern of speeds, and count one item per
 * machine and frame.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/AnimationStateMachine.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

constexpr float Frame = 1.f / 60.f;

// A parent's graph without clip events (their trace lines would be the cost measured): idle and
// walking by speed, an attack from any state.
engine::AnimationDefinition WalkGraph() {
    using engine::AnimationConditionMode;
    using engine::AnimationParameterKind;
    engine::AnimationDefinition graph;
    graph.parameters = {{"Speed", AnimationParameterKind::Float, 0.f},
                        {"Attack", AnimationParameterKind::Trigger, 0.f}};
    graph.states = {{"Idle", {"idle", 2.f, true, {}}, 1.f, ""},
                    {"Moving", {"walk", 1.f, true, {}}, 1.f, "Speed"},
                    {"Attack", {"attack", 0.5f, false, {}}, 1.f, ""}};
    // The speeds fed below, 0 and 1.5, lie on either side of the 0.1 threshold, so the machines
    // alternate between Idle and Moving. Neither benchmark sets the Attack trigger, so the Attack
    // state and its exit without conditions are not reached.
    graph.transitions = {{"Idle",
                          "Moving",
                          {{"Speed", AnimationConditionMode::Greater, 0.1f}},
                          engine::AnimationTransition::NoExitTime},
                         {"Moving",
                          "Idle",
                          {{"Speed", AnimationConditionMode::Less, 0.1f}},
                          engine::AnimationTransition::NoExitTime},
                         {"*",
                          "Attack",
                          {{"Attack", AnimationConditionMode::Trigger, 0.f}},
                          engine::AnimationTransition::NoExitTime},
                         {"Attack", "Moving", {}, 1.f}};
    return graph;
}

// The frame as the parents run it: the mover sets "Speed" by name, the animator steps in its update.
void BM_AnimatorFrame(benchmark::State& state) {
    // The animators point at this graph and the world is given the registry, so both are declared
    // before the world and outlive it.
    engine::AnimationGraph graph;
    graph.SetDefinition(WalkGraph());
    engine::TypeRegistry types;
    engine::RegisterAnimationTypes(types);
    engine::World world(types, 1);
    const auto count = static_cast<int>(state.range(0));
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < count; ++i) {
        engine::Animator& animator = world.CreateGameObject("parent").AddComponent<engine::Animator>();
        animator.SetGraph(&graph);
        animators.push_back(&animator);
    }
    world.Step(Frame);  // starts
    world.GetTrace().Clear();
    int frame = 0;
    for (auto _ : state) {
        // Frames 1 to 29 walk, 30 to 59 stand (30 / 30 = 1, odd), 60 to 89 walk again.
        const float speed = (++frame / 30) % 2 == 0 ? 1.5f : 0.f;  // walk and stop every half second
        for (engine::Animator* animator : animators) {
            animator->SetFloat("Speed", speed);
        }
        world.Step(Frame);
        // The clearing is timed too, but it happens only after more than 100000 lines, so its cost
        // is spread over many frames.
        if (world.GetTrace().Lines().size() > 100000) {
            world.GetTrace().Clear();  // the state lines; kept bounded
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AnimatorFrame)->Arg(100)->Arg(1000)->Arg(10000);

// The same work on bare machines: parameters by index, no world, no trace.
void BM_AnimationStateMachineStep(benchmark::State& state) {
    const engine::AnimationDefinition graph = WalkGraph();
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<engine::AnimationStateMachine> machines(count, engine::AnimationStateMachine(graph));
    // Each machine is a copy of one built from this graph, so the index found on the first fits
    // them all.
    const int speedParameter = machines.front().FindParameter("Speed");
    // One buffer serves the machines in turn, as nothing here reads the signals.
    std::array<engine::AnimationStateMachine::Signal, 16> signals{};
    int frame = 0;
    for (auto _ : state) {
        const float speed = (++frame / 30) % 2 == 0 ? 1.5f : 0.f;
        for (engine::AnimationStateMachine& machine : machines) {
            machine.SetFloat(speedParameter, speed);
            benchmark::DoNotOptimize(machine.Step(Frame, signals));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_AnimationStateMachineStep)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

/*
 * Connects a running state machine to its game object: callers' names become parameter and state
 * indexes, and the signals of a step become trace lines and method calls. Setting a graph builds
 * the machine, and a separate pass over the object's components turns the clip events into lists
 * of bound calls, so the per-frame code only follows indexes. That pass reads the machine's
 * definition, so it runs after the build: at Start, or at once when the graph changes later. A
 * rebuild also raises a counter, by which the frame's signal loop notices that its data has gone.
 */
#include "engine/animation/Animator.h"

#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/FieldReadContext.h"
#include "engine/reflect/MethodInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    quoted += text;
    quoted += '\'';
    return quoted;
}

// Prefers the content path, which stands unquoted in messages; a graph without one is shown by its
// name in quotes.
std::string GraphName(const AnimationGraph& graph) {
    return graph.ContentPath().empty() ? Quoted(graph.Name()) : graph.ContentPath();
}

}  // namespace

void Animator::Reflect(TypeBuilder<Animator>& type) {
    type.Field("graph", &Animator::_graph)
        .Method("Play", &Animator::Play)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger);
}

void Animator::SetGraph(Ref<AnimationGraph> graph) {
    _graph = std::move(graph);
    Build();
    // Before Start the event targets stay unresolved, because Start resolves them itself; after it
    // nothing else would, and the new graph's events would reach no component.
    if (HasStarted()) {
        ResolveEvents();
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    if (AnimationStateMachine* machine = Live()) {
        if (const int parameter = FindParameter(name, AnimationParameterKind::Float, "SetFloat");
            parameter >= 0) {
            machine->SetFloat(parameter, value);
        }
    }
}

float Animator::GetFloat(std::string_view name) const {
    if (const AnimationStateMachine* machine = Live()) {
        if (const int parameter = FindParameter(name, AnimationParameterKind::Float, "GetFloat");
            parameter >= 0) {
            return machine->GetFloat(parameter);
        }
    }
    return 0.f;
}

void Animator::SetTrigger(const std::string& name) {
    if (AnimationStateMachine* machine = Live()) {
        if (const int parameter = FindParameter(name, AnimationParameterKind::Trigger, "SetTrigger");
            parameter >= 0) {
            machine->SetTrigger(parameter);
        }
    }
}

void Animator::ResetTrigger(const std::string& name) {
    if (AnimationStateMachine* machine = Live()) {
        if (const int parameter = FindParameter(name, AnimationParameterKind::Trigger, "ResetTrigger");
            parameter >= 0) {
            machine->ResetTrigger(parameter);
        }
    }
}

void Animator::Play(const std::string& state) {
    AnimationStateMachine* machine = Live();
    if (machine == nullptr) {
        return;
    }
    const int index = machine->FindState(state);
    if (index < 0) {
        // The list of known names is gathered only on this failing path, as input for the message.
        std::vector<std::string> names;
        for (const AnimationState& candidate : machine->Definition().states) {
            names.push_back(candidate.name);
        }
        WarnOnce("Play:" + state, Where() +
                                      ": Play: " + FieldReadContext::UnknownName("state", state, names) +
                                      " in graph " + GraphName(*_graph));
        return;
    }
    machine->Play(index);
    // A jump made here yields no StateEntered signal from Step, so the new state is traced by
    // hand.
    TraceState();
}

std::string_view Animator::CurrentState() const {
    const AnimationStateMachine* machine = Live();
    return machine == nullptr ? std::string_view{} : machine->StateName(machine->CurrentState());
}

void Animator::Awake() {
    if (_graph) {
        Build();
    }
}

void Animator::Start() {
    if (!_graph) {
        GetWorld().Log().Error(Where() +
                               ": no animation graph; set its \"graph\" field to an AnimationGraph asset");
        return;
    }
    ResolveEvents();
}

void Animator::Update() {
    AnimationStateMachine* machine = Live();
    if (machine == nullptr) {
        return;
    }
    // The step finishes completely before any signal is handled, so the methods called below
    // already see the state and parameters that the step ended with.
    const AnimationStateMachine::StepResult result = machine->Step(GetWorld().Time().DeltaTime(), _signals);
    if (result.overflowed) {
        WarnOnce(":overflow", Where() + ": more than " + std::to_string(MaxSignalsPerFrame) +
                                  " state changes and clip events in one frame; the rest were dropped");
    }
    // Remembers which build the signals belong to. If a called method sets another graph, the
    // counter moves on and both loops end, since the remaining indexes refer to the old
    // definition.
    const std::size_t build = _builds;
    const std::string& objectName = GetGameObject().Name();
    for (std::size_t i = 0; i < result.signalCount && build == _builds; ++i) {
        const AnimationStateMachine::Signal signal = _signals[i];
        if (signal.kind == AnimationStateMachine::SignalKind::StateEntered) {
            // The name comes from the signal, not from CurrentState: one step can pass through
            // several states, and each gets its own line.
            GetWorld().GetTrace().Emit(
                "animation", "\"" + objectName + "\" state \"" + machine->StateName(signal.state) + "\"");
            continue;
        }
        const auto state = static_cast<std::size_t>(signal.state);
        const auto event = static_cast<std::size_t>(signal.event);
        const AnimationEvent& definition = machine->Definition().states[state].clip.events[event];
        GetWorld().GetTrace().Emit("animation", "\"" + objectName + "\" event " + definition.method);
        if (_firstEvent.empty()) {
            continue;  // not started yet: no targets
        }
        // A call may change this animator's graph, which rebuilds the list: index it, copy the call.
        const std::size_t slot = _firstEvent[state] + event;
        // The counter must be compared first: a rebuild empties _eventCalls, so reading the slot
        // before that test would index a list that is gone. The same order keeps `definition` from
        // being used after its machine was replaced.
        for (std::size_t c = 0; build == _builds && c < _eventCalls[slot].size(); ++c) {
            const EventCall call = _eventCalls[slot][c];
            // The handle may have lost its component since the targets were resolved; such a call
            // is skipped and the others still run.
            if (call.target) {
                Component& target = *call.target;
                GetWorld().Guard(target, "animation event " + definition.method,
                                 [&] { call.method->Invoke(target, call.argument); });
            }
        }
    }
}

// Replaces the machine and drops everything derived from the previous one. With no graph, or one
// with problems, the animator is left without a machine, and calls that need one do nothing.
void Animator::Build() {
    // Counted before the early returns, so that removing the graph or having it refused also ends
    // a signal loop in progress.
    ++_builds;
    _machine.reset();
    _firstEvent.clear();
    _eventCalls.clear();
    if (!_graph) {
        return;
    }
    const std::vector<AnimationProblem>& problems = _graph->Problems();
    if (!problems.empty()) {
        const std::size_t count = problems.size();
        GetWorld().Log().Error(Where() + ": graph " + GraphName(*_graph) + " has " + std::to_string(count) +
                               (count == 1 ? " problem" : " problems") + ", the first at " +
                               problems.front().pointer + ": " + problems.front().reason);
        return;
    }
    _machine.emplace(_graph->Layout());
    // The machine begins in its default state without signalling it, so that first entry is traced
    // here.
    TraceState();
}

// Builds the flat call table that Update reads. Every clip event gets one slot, in state order,
// and _firstEvent holds each state's first slot. With 2, 0 and 3 events in three states it becomes
// 0, 2, 2, so event 1 of the third state is slot 3.
void Animator::ResolveEvents() {
    _firstEvent.clear();
    _eventCalls.clear();
    const AnimationStateMachine* machine = Live();
    if (machine == nullptr) {
        return;
    }
    const TypeRegistry& types = GetWorld().Types();
    for (const AnimationState& state : machine->Definition().states) {
        _firstEvent.push_back(_eventCalls.size());
        for (const AnimationEvent& event : state.clip.events) {
            // The slot is added even if no component takes the event; leaving it out would shift
            // the slots of all later events.
            std::vector<EventCall>& calls = _eventCalls.emplace_back();
            const ArgumentKind given = KindOf(event.argument.value);
            std::string mismatch;
            for (const auto& component : GetGameObject().Components()) {
                const Component& candidate = *component;
                // typeid on a reference to a polymorphic object gives its dynamic type, so the
                // lookup finds the concrete component's entry. A component whose type is not
                // registered is passed over.
                const TypeInfo* type = types.Find(std::type_index(typeid(candidate)));
                const MethodInfo* method = type != nullptr ? type->FindMethod(event.method) : nullptr;
                if (method == nullptr) {
                    continue;
                }
                Argument argument = event.argument.value;
                // The one conversion allowed: an int constant 2 reaches a float method as 2.0f.
                // Any other difference in kind, float to int included, rules the component out.
                if (given == ArgumentKind::Int && method->Argument() == ArgumentKind::Float) {
                    argument = static_cast<float>(std::get<int>(argument));
                } else if (given != method->Argument()) {
                    // A later mismatch overwrites an earlier one, and the text is used only if no
                    // component at all accepts the event.
                    mismatch = type->Name() + "." + event.method + " takes " +
                               ArgumentKindName(method->Argument()) + ", the event gives " +
                               ArgumentKindName(given);
                    continue;
                }
                calls.push_back(EventCall{Ref<Component>(component.get()), method, std::move(argument)});
            }
            // The key holds only the method name, so several events that name the same unusable
            // method give one error between them. The set is consulted only when the call list is
            // empty.
            if (calls.empty() && _warned.insert("event:" + event.method).second) {
                GetWorld().Log().Error(Where() + ": clip event '" + event.method + "' of state \"" +
                                       state.name + "\" in graph " + GraphName(*_graph) + ": " +
                                       (mismatch.empty() ? "no component of '" + GetGameObject().Name() +
                                                               "' has a method '" + event.method +
                                                               "'; register it in the component's Reflect"
                                                         : mismatch));
            }
        }
    }
}

// Dereferences _machine without a test, so callers must have checked Live() first.
int Animator::FindParameter(std::string_view name, AnimationParameterKind kind, std::string_view use) const {
    const AnimationStateMachine& machine = *_machine;
    const int parameter = machine.FindParameter(name);
    if (parameter >= 0 && machine.ParameterKind(parameter) == kind) {
        return parameter;  // the path of every frame: no allocation
    }
    // The key joins use and name, as in "SetFloat:speed", so a wrong name is reported once for
    // each operation that uses it.
    std::string key(use);
    key += ':';
    key += name;
    if (parameter < 0) {
        std::vector<std::string> names;
        for (const AnimationParameter& candidate : machine.Definition().parameters) {
            names.push_back(candidate.name);
        }
        WarnOnce(std::move(key), Where() + ": " + std::string(use) + ": " +
                                     FieldReadContext::UnknownName("parameter", name, names) + " in graph " +
                                     GraphName(*_graph));
        return -1;
    }
    // There are two kinds, so the kind that was asked for is simply the opposite of the one found.
    const bool isFloat = machine.ParameterKind(parameter) == AnimationParameterKind::Float;
    WarnOnce(std::move(key), Where() + ": " + std::string(use) + ": parameter " + Quoted(name) + " is a " +
                                 (isFloat ? "float" : "trigger") + ", not a " +
                                 (isFloat ? "trigger" : "float"));
    return -1;
}

// The inserted key decides: a key already in the set makes the call silent. Build does not clear
// the set, so a name reported under one graph stays quiet under the next. It is mutable because
// const lookups such as GetFloat warn too.
void Animator::WarnOnce(std::string key, const std::string& message) const {
    if (_warned.insert(std::move(key)).second) {
        GetWorld().Log().Warning(message);
    }
}

void Animator::TraceState() {
    GetWorld().GetTrace().Emit(
        "animation", "\"" + GetGameObject().Name() + "\" state \"" + std::string(CurrentState()) + "\"");
}

std::string Animator::Where() const {
    return TypeName() + " on '" + GetGameObject().Name() + "'";
}

}  // namespace engine

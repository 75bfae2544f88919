#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/AnimationStateMachine.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Argument.h"

namespace engine {

class MethodInfo;
template <class T>
class TypeBuilder;

/// Plays an AnimationGraph on its object: parameters and states by name, stepped once per frame
/// in its update by the scaled frame time (so a time scale of 0 holds it). Rules:
/// - The machine starts in the graph's default state when the graph is set (its field before
///   Awake, or SetGraph); Play, SetFloat and SetTrigger work from then on, also before Start.
/// - Clip events call the method they name on every component of this object (enabled or not)
///   whose registered type has it (in component order), with the event's constant. The targets
///   are found at Start (and when the graph changes after it); an event that no component can
///   take is reported once, then, as an error naming the object and the method, and is skipped.
/// - An unknown state or parameter name, or a parameter of the other kind, is a warning naming
///   the object and the name, once per name; the call does nothing.
/// - Trace (channel "animation"): `"OBJECT" state "STATE"` for every state entered (the default
///   one included) and `"OBJECT" event METHOD` before each clip event's calls.
class Animator final : public Component {
public:
    /// Content field "graph"; methods "Play", "SetTrigger" and "ResetTrigger" (a name each).
    static void Reflect(TypeBuilder<Animator>& type);

    /// Signals (states entered, events) handled per frame; more are dropped with a warning.
    static constexpr std::size_t MaxSignalsPerFrame = 64;

    [[nodiscard]] const Ref<AnimationGraph>& Graph() const { return _graph; }
    /// Takes `graph` and starts it over in its default state; a graph with problems (one made in
    /// code) is refused with an error and leaves the animator without a machine.
    void SetGraph(Ref<AnimationGraph> graph);

    /// The float parameter `name`; holds until set again.
    void SetFloat(std::string_view name, float value);
    /// The float parameter `name`, 0 when there is none.
    [[nodiscard]] float GetFloat(std::string_view name) const;
    /// Sets the trigger `name`: it stays set until a transition uses it.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    /// Jumps to the state `state` at once, from its start (also when it plays already).
    void Play(const std::string& state);

    /// The state that plays; empty without a machine. Valid until the state changes.
    [[nodiscard]] std::string_view CurrentState() const;
    /// The running machine, or nullptr without a (valid) graph. Valid until SetGraph.
    [[nodiscard]] const AnimationStateMachine* Machine() const {
        return _graph && _machine ? &*_machine : nullptr;
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    struct EventCall {
        Ref<Component> target;
        const MethodInfo* method = nullptr;
        Argument argument;
    };

    AnimationStateMachine* Live() { return _graph && _machine ? &*_machine : nullptr; }
    const AnimationStateMachine* Live() const { return Machine(); }
    void Build();
    void ResolveEvents();
    /// The parameter `name` of `kind`, or -1 after a warning (once per name and use).
    int FindParameter(std::string_view name, AnimationParameterKind kind, std::string_view use) const;
    void WarnOnce(std::string key, const std::string& message) const;
    void TraceState();
    [[nodiscard]] std::string Where() const;

    Ref<AnimationGraph> _graph;
    std::optional<AnimationStateMachine> _machine;
    std::vector<std::size_t> _firstEvent;             // per state: its first entry in _eventCalls
    std::vector<std::vector<EventCall>> _eventCalls;  // per clip event of the graph, states in order
    std::size_t _builds = 0;  // a rebuild during an event's calls ends the frame's signals
    mutable std::set<std::string, std::less<>> _warned;
    std::array<AnimationStateMachine::Signal, MaxSignalsPerFrame> _signals{};
};

}  // namespace engine

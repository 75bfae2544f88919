#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationDefinition.h"
#include "engine/animation/AnimationLayout.h"

namespace engine {

/// Runs one animation state machine over a checked definition (CheckAnimationDefinition empty);
/// knows nothing of objects or the world. Rules:
/// - One state plays at a time, from its entry; its time counts seconds times its speed and keeps
///   counting past the end of a clip that does not loop (the clip holds its last pose).
/// - A step first takes any transition that is ready, then plays on. Transitions are tried
///   any-state ones first, then the current state's own, each group in definition order; the
///   first whose conditions all hold and whose exit time has come fires. An any-state transition
///   never fires into the state that plays. Firing resets the triggers its conditions test.
/// - A trigger stays set until a transition uses it (or ResetTrigger).
/// - A transition whose conditions hold fires exactly at its exit time, inside a step, and the
///   rest of the step plays in the new state, so the result does not depend on the frame rate.
///   At most MaxTransitionsPerStep fire per step; the next step goes on.
/// - An event fires when the state's time reaches its time: on every pass of a looping clip
///   (several in one long step), once per entry of a clip that does not loop. Events at time 0
///   fire on the first step after the entry.
/// Deterministic: the same calls give the same signals.
class AnimationStateMachine {
public:
    static constexpr int MaxTransitionsPerStep = 8;

    enum class SignalKind { StateEntered, Event };
    /// What a step did, in order: a state entered by a transition, or a clip event reached
    /// (`event` indexes the state's clip events).
    struct Signal {
        SignalKind kind = SignalKind::StateEntered;
        int state = -1;
        int event = -1;
    };
    struct StepResult {
        std::size_t signalCount = 0;  // written to the front of the buffer
        bool overflowed = false;      // signals beyond the buffer were dropped
    };

    /// Runs the layout's definition, sharing the layout with other machines. Starts in the
    /// default state at time 0, parameters at their defaults, no trigger set. Cost: linear in
    /// the number of parameters.
    explicit AnimationStateMachine(std::shared_ptr<const AnimationLayout> layout);
    /// Builds its own layout of a copy of `definition`.
    explicit AnimationStateMachine(const AnimationDefinition& definition);

    /// Advances by `seconds` (scaled; negative counts as 0) and writes what happened to `out`.
    /// Allocates nothing.
    StepResult Step(float seconds, std::span<Signal> out);

    /// Jumps to `state` at once, at time 0 (also when it plays already). Triggers stay as they are.
    void Play(int state);

    /// Index of the state or parameter called `name`, or -1. Cost: logarithmic.
    [[nodiscard]] int FindState(std::string_view name) const { return _layout->FindState(name); }
    [[nodiscard]] int FindParameter(std::string_view name) const { return _layout->FindParameter(name); }
    /// The kind of a parameter index (Float for an index out of range).
    [[nodiscard]] AnimationParameterKind ParameterKind(int parameter) const;

    /// Parameters by index, as FindParameter gives. An index out of range, or of the other kind,
    /// is ignored (GetFloat gives 0, IsTriggerSet false).
    void SetFloat(int parameter, float value);
    [[nodiscard]] float GetFloat(int parameter) const;
    void SetTrigger(int parameter);
    void ResetTrigger(int parameter);
    [[nodiscard]] bool IsTriggerSet(int parameter) const;

    [[nodiscard]] int CurrentState() const { return _state; }
    /// The name of a state index; empty out of range.
    [[nodiscard]] const std::string& StateName(int state) const;
    /// Seconds into the current clip: wrapped on a looping clip, held at the end of one that does
    /// not loop.
    [[nodiscard]] float ClipTime() const;
    /// Passes of the current clip played since the entry (1.5: one and a half), without wrapping.
    [[nodiscard]] float NormalizedTime() const;
    [[nodiscard]] const AnimationDefinition& Definition() const { return _layout->Definition(); }

private:
    bool IsParameter(int parameter, AnimationParameterKind kind) const;
    bool IsReady(int transition, bool ignoreExitTime) const;
    /// The earliest exit time after now, before `limit`, of a transition that waits only for it.
    double NextExitTime(double limit, bool& found) const;
    int FindReadyTransition() const;
    void Fire(int transition);
    double Speed() const;
    /// Events with times in (from, to] of the current state, or [0, to] right after an entry.
    void CollectEvents(double from, double to, std::span<Signal> out, StepResult& result);

    const AnimationDefinition& Def() const { return _layout->Definition(); }

    std::shared_ptr<const AnimationLayout> _layout;
    std::vector<float> _values;  // per parameter: a float's value, or 1 for a set trigger
    int _state = 0;
    double _time = 0.0;    // seconds times speed since the entry
    bool _entered = true;  // no step yet since the entry: events at 0 are still due
};

}  // namespace engine

/*
 * Plays one state machine over a shared layout, advancing time, taking transitions and writing
 * state entries and clip events into a buffer the caller supplies. Step drives it: it fires
 * whatever is ready, then plays up to the next exit time or the end of the step, and repeats. The
 * parameter setters only change _values, so transitions react at the next Step. _time counts clip
 * seconds since the state was entered and is not wrapped at loops, which exit times and event
 * passes rely on.
 */
#include "engine/animation/AnimationStateMachine.h"

#include <algorithm>
#include <cmath>

namespace engine {

// layout must not be null. The initial state is read through _layout because the parameter has
// already been moved from, so _layout has to be declared before _state.
AnimationStateMachine::AnimationStateMachine(std::shared_ptr<const AnimationLayout> layout)
    : _layout(std::move(layout)), _state(_layout->InitialState()) {
    const std::vector<AnimationParameter>& parameters = Def().parameters;
    _values.reserve(parameters.size());
    for (const AnimationParameter& parameter : parameters) {
        // Triggers share the slots as 0 or 1 and start unset whatever their defaultValue.
        _values.push_back(parameter.kind == AnimationParameterKind::Float ? parameter.defaultValue : 0.f);
    }
}

AnimationStateMachine::AnimationStateMachine(const AnimationDefinition& definition)
    : AnimationStateMachine(std::make_shared<const AnimationLayout>(definition)) {}

AnimationStateMachine::StepResult AnimationStateMachine::Step(float seconds, std::span<Signal> out) {
    StepResult result;
    if (_state < 0) {
        return result;
    }
    // Negative, NaN and infinite steps count as 0, which still fires ready transitions and reports
    // the time 0 events of a state just entered.
    double remaining = std::isfinite(seconds) && seconds > 0.f ? seconds : 0.0;
    int transitions = 0;
    for (;;) {
        // The cap ends the loop even when ready transitions lead round in a circle; the rest of
        // the step then plays in the state reached.
        if (transitions < MaxTransitionsPerStep) {
            if (const int ready = FindReadyTransition(); ready >= 0) {
                Fire(ready);
                ++transitions;
                if (result.signalCount < out.size()) {
                    out[result.signalCount++] = Signal{SignalKind::StateEntered, _state, -1};
                } else {
                    result.overflowed = true;
                }
                // Checks again before playing, so a state left at once reports its entry but none
                // of its events.
                continue;
            }
        }
        const double speed = Speed();
        const double target = _time + remaining * speed;
        bool cutAtExit = false;
        // With clip length 2, exit time 0.5, _time 0.8, speed 2 and 0.5 seconds remaining, target
        // is 1.8 and cut is 1.0. Reaching the cut costs 0.1 seconds and leaves 0.4 for the next
        // state.
        const double cut =
            transitions < MaxTransitionsPerStep && speed > 0.0 ? NextExitTime(target, cutAtExit) : target;
        CollectEvents(_time, cut, out, result);
        _entered = false;
        if (!cutAtExit) {
            _time = target;
            break;
        }
        remaining = std::max(0.0, remaining - (cut - _time) / speed);
        // Lands exactly on the exit time, which IsReady computes by the same product, so a
        // transition is ready on the next turn of the loop.
        _time = cut;
    }
    return result;
}

// An index out of range changes nothing. Playing the current state restarts it. No StateEntered
// signal comes from here; Step adds it after Fire.
void AnimationStateMachine::Play(int state) {
    if (state < 0 || static_cast<std::size_t>(state) >= Def().states.size()) {
        return;
    }
    _state = state;
    _time = 0.0;
    _entered = true;
}

AnimationParameterKind AnimationStateMachine::ParameterKind(int parameter) const {
    return IsParameter(parameter, AnimationParameterKind::Trigger) ? AnimationParameterKind::Trigger
                                                                   : AnimationParameterKind::Float;
}

bool AnimationStateMachine::IsParameter(int parameter, AnimationParameterKind kind) const {
    return parameter >= 0 && static_cast<std::size_t>(parameter) < _values.size() &&
           Def().parameters[static_cast<std::size_t>(parameter)].kind == kind;
}

// A wrong kind or an index out of range, such as -1 from a failed lookup, is ignored.
void AnimationStateMachine::SetFloat(int parameter, float value) {
    if (IsParameter(parameter, AnimationParameterKind::Float)) {
        _values[static_cast<std::size_t>(parameter)] = value;
    }
}

float AnimationStateMachine::GetFloat(int parameter) const {
    return IsParameter(parameter, AnimationParameterKind::Float)
               ? _values[static_cast<std::size_t>(parameter)]
               : 0.f;
}

void AnimationStateMachine::SetTrigger(int parameter) {
    if (IsParameter(parameter, AnimationParameterKind::Trigger)) {
        _values[static_cast<std::size_t>(parameter)] = 1.f;
    }
}

void AnimationStateMachine::ResetTrigger(int parameter) {
    if (IsParameter(parameter, AnimationParameterKind::Trigger)) {
        _values[static_cast<std::size_t>(parameter)] = 0.f;
    }
}

bool AnimationStateMachine::IsTriggerSet(int parameter) const {
    return IsParameter(parameter, AnimationParameterKind::Trigger) &&
           _values[static_cast<std::size_t>(parameter)] != 0.f;
}

const std::string& AnimationStateMachine::StateName(int state) const {
    static const std::string None;
    const std::vector<AnimationState>& states = Def().states;
    return state >= 0 && static_cast<std::size_t>(state) < states.size()
               ? states[static_cast<std::size_t>(state)].name
               : None;
}

float AnimationStateMachine::ClipTime() const {
    if (_state < 0) {
        return 0.f;
    }
    const AnimationClip& clip = Def().states[static_cast<std::size_t>(_state)].clip;
    if (!clip.loop) {
        return static_cast<float>(std::min(_time, static_cast<double>(clip.length)));
    }
    // A loop of length 2 at _time 5 gives 1, and at exactly 4 it gives 0, the start of the next
    // pass.
    return static_cast<float>(std::fmod(_time, static_cast<double>(clip.length)));
}

// Neither clamped nor wrapped: a 2-second clip at _time 5 gives 2.5.
float AnimationStateMachine::NormalizedTime() const {
    if (_state < 0) {
        return 0.f;
    }
    return static_cast<float>(_time / Def().states[static_cast<std::size_t>(_state)].clip.length);
}

bool AnimationStateMachine::IsReady(int transition, bool ignoreExitTime) const {
    const auto index = static_cast<std::size_t>(transition);
    const AnimationTransition& definition = Def().transitions[index];
    const int target = _layout->TransitionTarget(transition);
    // An AnyState transition to the current state is skipped, or it could keep restarting that
    // state; a transition that names the state in from may restart it.
    if (target < 0 || (target == _state && definition.from == AnimationTransition::AnyState)) {
        return false;
    }
    if (!ignoreExitTime && definition.HasExitTime()) {
        const double length = Def().states[static_cast<std::size_t>(_state)].clip.length;
        if (_time < static_cast<double>(definition.exitTime) * length) {
            return false;
        }
    }
    const std::vector<int>& parameters = _layout->ConditionParameters(transition);
    for (std::size_t c = 0; c < definition.conditions.size(); ++c) {
        const int parameter = parameters[c];
        if (parameter < 0) {
            return false;
        }
        const AnimationCondition& condition = definition.conditions[c];
        const auto slot = static_cast<std::size_t>(parameter);
        switch (condition.mode) {
            case AnimationConditionMode::Trigger:
                if (_values[slot] == 0.f) {
                    return false;
                }
                break;
            case AnimationConditionMode::Greater:
                // The negated comparison makes a NaN value fail the condition.
                if (!(_values[slot] > condition.threshold)) {
                    return false;
                }
                break;
            case AnimationConditionMode::Less:
                if (!(_values[slot] < condition.threshold)) {
                    return false;
                }
                break;
        }
    }
    return true;
}

int AnimationStateMachine::FindReadyTransition() const {
    // AnyState transitions come before the state's own, and the first ready one in a list wins.
    for (const int transition : _layout->AnyStateTransitions()) {
        if (IsReady(transition, false)) {
            return transition;
        }
    }
    for (const int transition : _layout->TransitionsFrom(_state)) {
        if (IsReady(transition, false)) {
            return transition;
        }
    }
    return -1;
}

double AnimationStateMachine::NextExitTime(double limit, bool& found) const {
    const double length = Def().states[static_cast<std::size_t>(_state)].clip.length;
    double earliest = limit;
    auto consider = [&](int transition) {
        const AnimationTransition& definition = Def().transitions[static_cast<std::size_t>(transition)];
        if (!definition.HasExitTime()) {
            return;
        }
        const double exit = static_cast<double>(definition.exitTime) * length;
        // Both bounds are exclusive: FindReadyTransition has already tried exits at or before
        // _time, and one exactly at limit is picked up by the next Step. Conditions can be tested
        // now because no parameter changes before the cut.
        if (exit > _time && exit < earliest && IsReady(transition, true)) {
            earliest = exit;
            found = true;
        }
    };
    for (const int transition : _layout->AnyStateTransitions()) {
        consider(transition);
    }
    for (const int transition : _layout->TransitionsFrom(_state)) {
        consider(transition);
    }
    return earliest;
}

void AnimationStateMachine::Fire(int transition) {
    const auto index = static_cast<std::size_t>(transition);
    const AnimationTransition& definition = Def().transitions[index];
    const std::vector<int>& parameters = _layout->ConditionParameters(transition);
    for (std::size_t c = 0; c < definition.conditions.size(); ++c) {
        // Uses up the triggers this transition tested. The index needs no check here, since
        // IsReady refuses a transition with an unknown parameter; pass Fire only what IsReady
        // accepted.
        if (definition.conditions[c].mode == AnimationConditionMode::Trigger) {
            _values[static_cast<std::size_t>(parameters[c])] = 0.f;
        }
    }
    Play(_layout->TransitionTarget(transition));
}

double AnimationStateMachine::Speed() const {
    const auto state = static_cast<std::size_t>(_state);
    double speed = Def().states[state].speed;
    if (const int parameter = _layout->SpeedParameter(_state); parameter >= 0) {
        speed *= static_cast<double>(_values[static_cast<std::size_t>(parameter)]);
    }
    return speed > 0.0 ? speed : 0.0;  // NaN too
}

void AnimationStateMachine::CollectEvents(double from, double to, std::span<Signal> out, StepResult& result) {
    const auto state = static_cast<std::size_t>(_state);
    const std::vector<int>& order = _layout->EventOrder(_state);
    if (order.empty()) {
        return;
    }
    const AnimationClip& clip = Def().states[state].clip;
    const double length = clip.length;
    // Passes of the clip that (from, to] touches; a clip that does not loop has only the first.
    const double firstPass = _entered || !clip.loop ? 0.0 : std::floor(from / length);
    // For a loop of length 2 with an event at 0.5, going from 1.5 to 4.5 covers passes 0 to 2: 0.5
    // is too early, while 2.5 and 4.5 are reported.
    const double lastPass = clip.loop ? std::floor(to / length) : 0.0;
    for (double pass = firstPass; pass <= lastPass; pass += 1.0) {
        for (const int event : order) {
            const double at = pass * length + clip.events[static_cast<std::size_t>(event)].time;
            // A freshly entered state includes time 0, which the strict test against from would
            // miss. Otherwise the start is left out, so an event on the border of two ranges is
            // not reported twice.
            const bool after = _entered && pass == 0.0 ? at >= 0.0 : at > from;
            if (!after || at > to) {
                continue;
            }
            if (result.signalCount == out.size()) {
                result.overflowed = true;
                return;
            }
            out[result.signalCount++] = Signal{SignalKind::Event, _state, event};
        }
    }
}

}  // namespace engine

#include "engine/animation/AnimationStateMachine.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationStateMachine::AnimationStateMachine(const AnimationDefinition& definition)
    : _definition(definition) {
    const std::size_t stateCount = definition.states.size();
    for (std::size_t i = 0; i < stateCount; ++i) {
        _stateIndex.emplace(definition.states[i].name, static_cast<int>(i));
    }
    const std::size_t parameterCount = definition.parameters.size();
    _floats.resize(parameterCount, 0.f);
    _triggers.resize(parameterCount, 0);
    for (std::size_t i = 0; i < parameterCount; ++i) {
        _parameterIndex.emplace(definition.parameters[i].name, static_cast<int>(i));
        _floats[i] = definition.parameters[i].defaultValue;
    }

    _transitionsFrom.resize(stateCount);
    _eventOrder.resize(stateCount);
    _speedParameter.resize(stateCount, -1);
    for (std::size_t i = 0; i < stateCount; ++i) {
        const AnimationState& state = definition.states[i];
        if (!state.speedParameter.empty()) {
            _speedParameter[i] = FindParameter(state.speedParameter);
        }
        std::vector<int>& order = _eventOrder[i];
        for (std::size_t e = 0; e < state.clip.events.size(); ++e) {
            order.push_back(static_cast<int>(e));
        }
        std::stable_sort(order.begin(), order.end(), [&state](int a, int b) {
            return state.clip.events[static_cast<std::size_t>(a)].time <
                   state.clip.events[static_cast<std::size_t>(b)].time;
        });
    }
    for (std::size_t i = 0; i < definition.transitions.size(); ++i) {
        const AnimationTransition& transition = definition.transitions[i];
        _transitionTarget.push_back(FindState(transition.to));
        std::vector<int>& parameters = _conditionParameter.emplace_back();
        for (const AnimationCondition& condition : transition.conditions) {
            parameters.push_back(FindParameter(condition.parameter));
        }
        if (transition.from == AnimationTransition::AnyState) {
            _anyStateTransitions.push_back(static_cast<int>(i));
        } else if (const int from = FindState(transition.from); from >= 0) {
            _transitionsFrom[static_cast<std::size_t>(from)].push_back(static_cast<int>(i));
        }
    }
    const int initial = definition.defaultState.empty() ? 0 : FindState(definition.defaultState);
    _state = stateCount == 0 ? -1 : (initial < 0 ? 0 : initial);
}

AnimationStateMachine::StepResult AnimationStateMachine::Step(float seconds, std::span<Signal> out) {
    StepResult result;
    if (_state < 0) {
        return result;
    }
    double remaining = std::isfinite(seconds) && seconds > 0.f ? seconds : 0.0;
    int transitions = 0;
    for (;;) {
        if (transitions < MaxTransitionsPerStep) {
            if (const int ready = FindReadyTransition(); ready >= 0) {
                Fire(ready);
                ++transitions;
                if (result.signalCount < out.size()) {
                    out[result.signalCount++] = Signal{SignalKind::StateEntered, _state, -1};
                } else {
                    result.overflowed = true;
                }
                continue;
            }
        }
        const double speed = Speed();
        const double target = _time + remaining * speed;
        bool cutAtExit = false;
        const double cut =
            transitions < MaxTransitionsPerStep && speed > 0.0 ? NextExitTime(target, cutAtExit) : target;
        CollectEvents(_time, cut, out, result);
        _entered = false;
        if (!cutAtExit) {
            _time = target;
            break;
        }
        remaining = std::max(0.0, remaining - (cut - _time) / speed);
        _time = cut;
    }
    return result;
}

void AnimationStateMachine::Play(int state) {
    if (state < 0 || static_cast<std::size_t>(state) >= _definition.states.size()) {
        return;
    }
    _state = state;
    _time = 0.0;
    _entered = true;
}

int AnimationStateMachine::FindState(std::string_view name) const {
    const auto found = _stateIndex.find(name);
    return found == _stateIndex.end() ? -1 : found->second;
}

int AnimationStateMachine::FindParameter(std::string_view name) const {
    const auto found = _parameterIndex.find(name);
    return found == _parameterIndex.end() ? -1 : found->second;
}

AnimationParameterKind AnimationStateMachine::ParameterKind(int parameter) const {
    return _definition.parameters[static_cast<std::size_t>(parameter)].kind;
}

void AnimationStateMachine::SetFloat(int parameter, float value) {
    _floats[static_cast<std::size_t>(parameter)] = value;
}

float AnimationStateMachine::GetFloat(int parameter) const {
    return _floats[static_cast<std::size_t>(parameter)];
}

void AnimationStateMachine::SetTrigger(int parameter) {
    _triggers[static_cast<std::size_t>(parameter)] = 1;
}

void AnimationStateMachine::ResetTrigger(int parameter) {
    _triggers[static_cast<std::size_t>(parameter)] = 0;
}

bool AnimationStateMachine::IsTriggerSet(int parameter) const {
    return _triggers[static_cast<std::size_t>(parameter)] != 0;
}

const std::string& AnimationStateMachine::StateName(int state) const {
    return _definition.states[static_cast<std::size_t>(state)].name;
}

float AnimationStateMachine::ClipTime() const {
    if (_state < 0) {
        return 0.f;
    }
    const AnimationClip& clip = _definition.states[static_cast<std::size_t>(_state)].clip;
    if (!clip.loop) {
        return static_cast<float>(std::min(_time, static_cast<double>(clip.length)));
    }
    return static_cast<float>(std::fmod(_time, static_cast<double>(clip.length)));
}

float AnimationStateMachine::NormalizedTime() const {
    if (_state < 0) {
        return 0.f;
    }
    return static_cast<float>(_time / _definition.states[static_cast<std::size_t>(_state)].clip.length);
}

bool AnimationStateMachine::IsReady(int transition, bool ignoreExitTime) const {
    const auto index = static_cast<std::size_t>(transition);
    const AnimationTransition& definition = _definition.transitions[index];
    const int target = _transitionTarget[index];
    if (target < 0 || (target == _state && definition.from == AnimationTransition::AnyState)) {
        return false;
    }
    if (!ignoreExitTime && definition.HasExitTime()) {
        const double length = _definition.states[static_cast<std::size_t>(_state)].clip.length;
        if (_time < static_cast<double>(definition.exitTime) * length) {
            return false;
        }
    }
    const std::vector<int>& parameters = _conditionParameter[index];
    for (std::size_t c = 0; c < definition.conditions.size(); ++c) {
        const int parameter = parameters[c];
        if (parameter < 0) {
            return false;
        }
        const AnimationCondition& condition = definition.conditions[c];
        const auto slot = static_cast<std::size_t>(parameter);
        switch (condition.mode) {
            case AnimationConditionMode::Trigger:
                if (_triggers[slot] == 0) {
                    return false;
                }
                break;
            case AnimationConditionMode::Greater:
                if (!(_floats[slot] > condition.threshold)) {
                    return false;
                }
                break;
            case AnimationConditionMode::Less:
                if (!(_floats[slot] < condition.threshold)) {
                    return false;
                }
                break;
        }
    }
    return true;
}

int AnimationStateMachine::FindReadyTransition() const {
    for (const int transition : _anyStateTransitions) {
        if (IsReady(transition, false)) {
            return transition;
        }
    }
    for (const int transition : _transitionsFrom[static_cast<std::size_t>(_state)]) {
        if (IsReady(transition, false)) {
            return transition;
        }
    }
    return -1;
}

double AnimationStateMachine::NextExitTime(double limit, bool& found) const {
    const double length = _definition.states[static_cast<std::size_t>(_state)].clip.length;
    double earliest = limit;
    auto consider = [&](int transition) {
        const AnimationTransition& definition = _definition.transitions[static_cast<std::size_t>(transition)];
        if (!definition.HasExitTime()) {
            return;
        }
        const double exit = static_cast<double>(definition.exitTime) * length;
        if (exit > _time && exit < earliest && IsReady(transition, true)) {
            earliest = exit;
            found = true;
        }
    };
    for (const int transition : _anyStateTransitions) {
        consider(transition);
    }
    for (const int transition : _transitionsFrom[static_cast<std::size_t>(_state)]) {
        consider(transition);
    }
    return earliest;
}

void AnimationStateMachine::Fire(int transition) {
    const auto index = static_cast<std::size_t>(transition);
    const AnimationTransition& definition = _definition.transitions[index];
    for (std::size_t c = 0; c < definition.conditions.size(); ++c) {
        if (definition.conditions[c].mode == AnimationConditionMode::Trigger) {
            _triggers[static_cast<std::size_t>(_conditionParameter[index][c])] = 0;
        }
    }
    Play(_transitionTarget[index]);
}

double AnimationStateMachine::Speed() const {
    const auto state = static_cast<std::size_t>(_state);
    double speed = _definition.states[state].speed;
    if (const int parameter = _speedParameter[state]; parameter >= 0) {
        speed *= static_cast<double>(_floats[static_cast<std::size_t>(parameter)]);
    }
    return speed > 0.0 ? speed : 0.0;  // NaN too
}

void AnimationStateMachine::CollectEvents(double from, double to, std::span<Signal> out, StepResult& result) {
    const auto state = static_cast<std::size_t>(_state);
    const std::vector<int>& order = _eventOrder[state];
    if (order.empty()) {
        return;
    }
    const AnimationClip& clip = _definition.states[state].clip;
    const double length = clip.length;
    // Passes of the clip that (from, to] touches; a clip that does not loop has only the first.
    const double firstPass = _entered || !clip.loop ? 0.0 : std::floor(from / length);
    const double lastPass = clip.loop ? std::floor(to / length) : 0.0;
    for (double pass = firstPass; pass <= lastPass; pass += 1.0) {
        for (const int event : order) {
            const double at = pass * length + clip.events[static_cast<std::size_t>(event)].time;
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

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationDefinition.h"

namespace engine {

/// A checked definition with its names resolved to indices, once: what every
/// AnimationStateMachine running the definition reads, so machines hold only their own values.
/// Holds its own copy of the definition; immutable once built. Cost: linear in the definition.
class AnimationLayout {
public:
    explicit AnimationLayout(AnimationDefinition definition);

    [[nodiscard]] const AnimationDefinition& Definition() const { return _definition; }
    /// Index of the state or parameter called `name`, or -1. Cost: logarithmic.
    [[nodiscard]] int FindState(std::string_view name) const;
    [[nodiscard]] int FindParameter(std::string_view name) const;
    /// The state a machine starts in: the default state, else the first; -1 without states.
    [[nodiscard]] int InitialState() const { return _initialState; }

    [[nodiscard]] const std::vector<int>& AnyStateTransitions() const { return _anyStateTransitions; }
    [[nodiscard]] const std::vector<int>& TransitionsFrom(int state) const {
        return _transitionsFrom[static_cast<std::size_t>(state)];
    }
    /// The state a transition leads to, -1 when unknown (it never fires).
    [[nodiscard]] int TransitionTarget(int transition) const {
        return _transitionTarget[static_cast<std::size_t>(transition)];
    }
    /// The parameter of each condition of a transition, -1 when unknown (the transition never fires).
    [[nodiscard]] const std::vector<int>& ConditionParameters(int transition) const {
        return _conditionParameters[static_cast<std::size_t>(transition)];
    }
    /// A state's clip events, by time, ties in definition order.
    [[nodiscard]] const std::vector<int>& EventOrder(int state) const {
        return _eventOrder[static_cast<std::size_t>(state)];
    }
    /// The float parameter scaling a state, or -1.
    [[nodiscard]] int SpeedParameter(int state) const {
        return _speedParameter[static_cast<std::size_t>(state)];
    }

private:
    AnimationDefinition _definition;
    std::map<std::string, int, std::less<>> _stateIndex;
    std::map<std::string, int, std::less<>> _parameterIndex;
    int _initialState = -1;
    std::vector<int> _anyStateTransitions;
    std::vector<std::vector<int>> _transitionsFrom;      // per state
    std::vector<int> _transitionTarget;                  // per transition
    std::vector<std::vector<int>> _conditionParameters;  // per transition, per condition
    std::vector<std::vector<int>> _eventOrder;           // per state
    std::vector<int> _speedParameter;                    // per state
};

}  // namespace engine

/*
 * Turns the names in an animation definition into indices once, so that running machines need no
 * name lookups. The constructor fills the two name maps first, because FindState and FindParameter
 * read them while it resolves speeds, transitions and conditions. The tables run parallel to the
 * definition's states or transitions, and -1 marks a name that was not found.
 */
#include "engine/animation/AnimationLayout.h"

#include <algorithm>

namespace engine {

AnimationLayout::AnimationLayout(AnimationDefinition definitionToOwn)
    : _definition(std::move(definitionToOwn)) {
    const AnimationDefinition& definition = _definition;
    const std::size_t stateCount = definition.states.size();
    for (std::size_t i = 0; i < stateCount; ++i) {
        // emplace keeps the first entry, so a repeated name resolves to its lowest index.
        _stateIndex.emplace(definition.states[i].name, static_cast<int>(i));
    }
    for (std::size_t i = 0; i < definition.parameters.size(); ++i) {
        _parameterIndex.emplace(definition.parameters[i].name, static_cast<int>(i));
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
        // Events at 0.5, 0.2 and 0.5 seconds give the order 1, 0, 2.
        std::stable_sort(order.begin(), order.end(), [&state](int a, int b) {
            return state.clip.events[static_cast<std::size_t>(a)].time <
                   state.clip.events[static_cast<std::size_t>(b)].time;
        });
    }
    for (std::size_t i = 0; i < definition.transitions.size(); ++i) {
        const AnimationTransition& transition = definition.transitions[i];
        _transitionTarget.push_back(FindState(transition.to));
        std::vector<int>& parameters = _conditionParameters.emplace_back();
        for (const AnimationCondition& condition : transition.conditions) {
            parameters.push_back(FindParameter(condition.parameter));
        }
        // Indices are appended in definition order, which the state machine uses as priority. A
        // transition from an unknown state keeps its target and conditions, so the per-transition
        // tables stay aligned, but it joins no list and is never tried.
        if (transition.from == AnimationTransition::AnyState) {
            _anyStateTransitions.push_back(static_cast<int>(i));
        } else if (const int from = FindState(transition.from); from >= 0) {
            _transitionsFrom[static_cast<std::size_t>(from)].push_back(static_cast<int>(i));
        }
    }
    if (stateCount > 0) {
        const int named = definition.defaultState.empty() ? 0 : FindState(definition.defaultState);
        // An unknown default state falls back to the first state.
        _initialState = named < 0 ? 0 : named;
    }
}

int AnimationLayout::FindState(std::string_view name) const {
    const auto found = _stateIndex.find(name);
    return found == _stateIndex.end() ? -1 : found->second;
}

int AnimationLayout::FindParameter(std::string_view name) const {
    const auto found = _parameterIndex.find(name);
    return found == _parameterIndex.end() ? -1 : found->second;
}

}  // namespace engine

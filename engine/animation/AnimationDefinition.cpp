/*
 * Maps the records of an animation graph to their data keys, reads the constant that a clip event
 * carries, and checks a whole definition for mistakes. CheckAnimationDefinition passes one
 * ProblemList through the checks for parameters, states and transitions, then looks up the default
 * state itself. A check notes a problem and carries on, so one call can return several. Each
 * problem pairs a slash-separated path into the data with a reason, and the definition itself is
 * only read.
 */
#include "engine/animation/AnimationDefinition.h"

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

// The key "default" differs from its member defaultValue because default is a reserved word in
// C++.
void AnimationParameter::Reflect(RecordBuilder<AnimationParameter>& record) {
    record.Field("name", &AnimationParameter::name)
        .Field("kind", &AnimationParameter::kind)
        .Field("default", &AnimationParameter::defaultValue);
}

void AnimationEvent::Reflect(RecordBuilder<AnimationEvent>& record) {
    record.Field("time", &AnimationEvent::time)
        .Field("method", &AnimationEvent::method)
        .Field("argument", &AnimationEvent::argument);
}

void AnimationClip::Reflect(RecordBuilder<AnimationClip>& record) {
    record.Field("name", &AnimationClip::name)
        .Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("events", &AnimationClip::events);
}

void AnimationState::Reflect(RecordBuilder<AnimationState>& record) {
    record.Field("name", &AnimationState::name)
        .Field("clip", &AnimationState::clip)
        .Field("speed", &AnimationState::speed)
        .Field("speedParameter", &AnimationState::speedParameter);
}

void AnimationCondition::Reflect(RecordBuilder<AnimationCondition>& record) {
    record.Field("parameter", &AnimationCondition::parameter)
        .Field("mode", &AnimationCondition::mode)
        .Field("threshold", &AnimationCondition::threshold);
}

void AnimationTransition::Reflect(RecordBuilder<AnimationTransition>& record) {
    record.Field("from", &AnimationTransition::from)
        .Field("to", &AnimationTransition::to)
        .Field("conditions", &AnimationTransition::conditions)
        .Field("exitTime", &AnimationTransition::exitTime);
}

std::string FieldCodec<AnimationEventArgument>::TypeName() {
    return "constant";
}

// The JSON type alone picks which alternative is stored: 1 becomes an int, 1.0 a float, and null
// the empty alternative. An array or object is reported and leaves the field as it was.
void FieldCodec<AnimationEventArgument>::Read(const nlohmann::json& value, AnimationEventArgument& field,
                                              FieldReadContext& context) {
    if (value.is_null()) {
        field.value = std::monostate{};
    } else if (value.is_boolean()) {
        // Integers must be tested before numbers in general, because is_number() is also true for
        // an integer and would turn it into a float.
        field.value = value.get<bool>();
    } else if (value.is_number_integer()) {
        int number = 0;
        FieldCodec<int>::Read(value, number, context);
        field.value = number;
    } else if (value.is_number()) {
        float number = 0.f;
        FieldCodec<float>::Read(value, number, context);
        field.value = number;
    } else if (value.is_string()) {
        field.value = value.get<std::string>();
    } else {
        context.Expected("a constant: bool, number or string", value);
    }
}

namespace {

/// "0.5", "-1", "1e+20": as short as the value allows.
std::string Number(float value) {
    // Default stream formatting keeps six significant digits: 0.1f gives "0.1", where
    // std::to_string would give "0.100000", and 1234567 gives "1.23457e+06".
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string Quoted(std::string_view name) {
    std::string text = "'";
    text += name;
    text += '\'';
    return text;
}

/// Collects problems under a pointer prefix.
class ProblemList {
public:
    void Add(std::string pointer, std::string reason) {
        _problems.push_back(AnimationProblem{std::move(pointer), std::move(reason)});
    }
    // Moves the list out, so it is meant as the last call, once the checks are done.
    [[nodiscard]] std::vector<AnimationProblem> Take() { return std::move(_problems); }

private:
    std::vector<AnimationProblem> _problems;
};

// Builds the path of one list element or of something inside it. At("states", 2, "clip/length")
// gives "/states/2/clip/length", and without a key At("transitions", 3) gives "/transitions/3".
// The key is appended as it stands, so it may hold several steps.
std::string At(std::string_view list, std::size_t index, std::string_view key = {}) {
    std::string pointer = "/";
    pointer += list;
    pointer += '/';
    pointer += std::to_string(index);
    if (!key.empty()) {
        pointer += '/';
        pointer += key;
    }
    return pointer;
}

// Works for items that have a name member. Order is kept, and so are empty and repeated names.
std::vector<std::string> NamesOf(const auto& items) {
    std::vector<std::string> names;
    for (const auto& item : items) {
        names.push_back(item.name);
    }
    return names;
}

void CheckParameters(const AnimationDefinition& definition, ProblemList& problems) {
    // Maps each name to the index where it first appeared. emplace keeps an existing entry, so
    // with the same name at 0, 2 and 5, both 2 and 5 are reported as already defined at
    // /parameters/0. Empty names are not entered, so they are not reported as duplicates of each
    // other.
    std::map<std::string, std::size_t, std::less<>> seen;
    for (std::size_t i = 0; i < definition.parameters.size(); ++i) {
        const AnimationParameter& parameter = definition.parameters[i];
        if (parameter.name.empty()) {
            problems.Add(At("parameters", i, "name"), "a parameter needs a name");
        } else if (auto [it, added] = seen.emplace(parameter.name, i); !added) {
            problems.Add(At("parameters", i, "name"), "parameter " + Quoted(parameter.name) +
                                                          " is already defined at /parameters/" +
                                                          std::to_string(it->second));
        }
    }
}

// Checks each state's name, clip length, speed, speed parameter and clip events independently, so
// one state can add several problems.
void CheckStates(const AnimationDefinition& definition, ProblemList& problems) {
    if (definition.states.empty()) {
        problems.Add("/states", "an animation graph needs at least one state");
    }
    const std::vector<std::string> parameterNames = NamesOf(definition.parameters);
    std::map<std::string, std::size_t, std::less<>> seen;
    for (std::size_t i = 0; i < definition.states.size(); ++i) {
        const AnimationState& state = definition.states[i];
        // "*" is reserved because a transition uses it as its source to mean any state; a state
        // with that name could not be told apart from it.
        if (state.name.empty() || state.name == AnimationTransition::AnyState) {
            problems.Add(At("states", i, "name"), "a state needs a name other than \"*\" (any state)");
        } else if (auto [it, added] = seen.emplace(state.name, i); !added) {
            problems.Add(At("states", i, "name"), "state " + Quoted(state.name) +
                                                      " is already defined at /states/" +
                                                      std::to_string(it->second));
        }
        const float length = state.clip.length;
        // isfinite keeps out infinity, which a test for above 0 would accept. The result is kept
        // because the event check below relies on the length only when it is valid.
        const bool lengthValid = std::isfinite(length) && length > 0.f;
        if (!lengthValid) {
            problems.Add(At("states", i, "clip/length"),
                         "the clip's length is " + Number(length) + " s; it must be above 0");
        }
        // The isfinite test is needed for NaN, since NaN < 0 is false and would pass. A speed of 0
        // is allowed.
        if (!std::isfinite(state.speed) || state.speed < 0.f) {
            problems.Add(At("states", i, "speed"), "the speed must be 0 or more");
        }
        if (!state.speedParameter.empty()) {
            // Finds the first parameter with the wanted name, or null. If the name is defined
            // twice, the kind of the first one counts.
            const auto* parameter = [&]() -> const AnimationParameter* {
                for (const AnimationParameter& candidate : definition.parameters) {
                    if (candidate.name == state.speedParameter) {
                        return &candidate;
                    }
                }
                return nullptr;
            }();
            if (parameter == nullptr) {
                problems.Add(
                    At("states", i, "speedParameter"),
                    FieldReadContext::UnknownName("parameter", state.speedParameter, parameterNames));
            } else if (parameter->kind != AnimationParameterKind::Float) {
                problems.Add(At("states", i, "speedParameter"), "parameter " + Quoted(parameter->name) +
                                                                    " is a trigger; the speed needs a float");
            }
        }
        for (std::size_t e = 0; e < state.clip.events.size(); ++e) {
            const AnimationEvent& event = state.clip.events[e];
            // The nested key leads to the event inside its clip: event 0 of state 1 gives
            // "/states/1/clip/events/0".
            const std::string pointer = At("states", i, "clip/events/" + std::to_string(e));
            if (event.method.empty()) {
                problems.Add(pointer + "/method", "a clip event needs the name of the method it calls");
            }
            // Both ends belong to the clip: with a length of 2 s, events at 0 and 2 pass and one
            // at 2.1 is reported. If the length itself is invalid the upper limit is skipped, so
            // one bad length does not add a problem for each event.
            if (!std::isfinite(event.time) || event.time < 0.f || (lengthValid && event.time > length)) {
                problems.Add(pointer + "/time", "the event's time " + Number(event.time) +
                                                    " s is outside its clip (0 to " + Number(length) + " s)");
            }
        }
    }
}

// Checks that a condition names an existing parameter and that its mode fits the parameter's kind.
// The caller supplies the condition's path, to which the failing key is added.
void CheckCondition(const AnimationDefinition& definition, const AnimationCondition& condition,
                    const std::string& pointer, ProblemList& problems) {
    const AnimationParameter* parameter = nullptr;
    for (const AnimationParameter& candidate : definition.parameters) {
        if (candidate.name == condition.parameter) {
            parameter = &candidate;
            break;
        }
    }
    if (parameter == nullptr) {
        problems.Add(pointer + "/parameter", FieldReadContext::UnknownName("parameter", condition.parameter,
                                                                           NamesOf(definition.parameters)));
        // The checks below read the parameter's kind, so they need one that was found.
        return;
    }
    // Modes fall into two groups, Trigger and the comparisons. Trigger on a float and a comparison
    // on a trigger are both mismatches, each with its own advice.
    const bool wantsTrigger = condition.mode == AnimationConditionMode::Trigger;
    if (wantsTrigger && parameter->kind == AnimationParameterKind::Float) {
        problems.Add(pointer + "/mode", "parameter " + Quoted(parameter->name) +
                                            " is a float: compare it with \"mode\": \"Greater\" or \"Less\" "
                                            "and a \"threshold\"");
    } else if (!wantsTrigger && parameter->kind == AnimationParameterKind::Trigger) {
        problems.Add(pointer + "/mode", "parameter " + Quoted(parameter->name) +
                                            " is a trigger: its condition has \"mode\": \"Trigger\"");
    }
}

void CheckTransitions(const AnimationDefinition& definition, ProblemList& problems) {
    const std::vector<std::string> stateNames = NamesOf(definition.states);
    auto known = [&](std::string_view name) {
        for (const std::string& candidate : stateNames) {
            if (candidate == name) {
                return true;
            }
        }
        return false;
    };
    for (std::size_t i = 0; i < definition.transitions.size(); ++i) {
        const AnimationTransition& transition = definition.transitions[i];
        // "*" is accepted as a source without a lookup. The target below has no such exception,
        // because a transition has to lead to one particular state.
        if (transition.from != AnimationTransition::AnyState && !known(transition.from)) {
            problems.Add(At("transitions", i, "from"),
                         FieldReadContext::UnknownName("state", transition.from, stateNames) +
                             "; \"*\" means any state");
        }
        if (!known(transition.to)) {
            problems.Add(At("transitions", i, "to"),
                         FieldReadContext::UnknownName("state", transition.to, stateNames));
        }
        // The value is judged only when the transition has an exit time. There is no upper limit,
        // so 1.5 passes, while infinity and NaN are reported.
        if (transition.HasExitTime() && (!std::isfinite(transition.exitTime) || transition.exitTime < 0.f)) {
            problems.Add(At("transitions", i, "exitTime"),
                         "the exit time is a fraction of the clip, 0 or more");
        }
        if (transition.conditions.empty() && !transition.HasExitTime()) {
            // No key is given, so the path names the transition as a whole: neither missing part
            // is wrong by itself.
            problems.Add(At("transitions", i),
                         "a transition needs a condition or an exit time, or it would fire on every step");
        }
        for (std::size_t c = 0; c < transition.conditions.size(); ++c) {
            // The second condition of transition 3 gets the path "/transitions/3/conditions/1",
            // and CheckCondition adds "/parameter" or "/mode" to it.
            CheckCondition(definition, transition.conditions[c],
                           At("transitions", i, "conditions/" + std::to_string(c)), problems);
        }
    }
}

}  // namespace

// Problems come back in a fixed order: parameters, states, transitions, default state. An empty
// result means that none of the checks found anything.
std::vector<AnimationProblem> CheckAnimationDefinition(const AnimationDefinition& definition) {
    ProblemList problems;
    CheckParameters(definition, problems);
    CheckStates(definition, problems);
    CheckTransitions(definition, problems);
    // An empty default state is accepted without a lookup. A name that is given must match a
    // state, so with no states at all it is reported in addition to the "/states" problem.
    if (!definition.defaultState.empty()) {
        bool found = false;
        for (const AnimationState& state : definition.states) {
            found = found || state.name == definition.defaultState;
        }
        if (!found) {
            problems.Add("/defaultState", FieldReadContext::UnknownName("state", definition.defaultState,
                                                                        NamesOf(definition.states)));
        }
    }
    return problems.Take();
}

}  // namespace engine

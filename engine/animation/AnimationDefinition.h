#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Argument.h"
#include "engine/reflect/EnumTraits.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/RecordBuilder.h"

// What an animation state machine is made of, as content writes it (the records of an
// AnimationGraph asset). Everything refers to states and parameters by name; CheckAnimationDefinition
// says whether the names and values hold together, and AnimationStateMachine runs a checked one.

namespace engine {

enum class AnimationParameterKind { Float, Trigger };
/// Trigger is first, so a condition that names only its parameter tests a trigger.
enum class AnimationConditionMode { Trigger, Greater, Less };

}  // namespace engine

template <>
struct engine::EnumTraits<engine::AnimationParameterKind> {
    static constexpr std::string_view Name = "AnimationParameterKind";
    static constexpr std::array<std::string_view, 2> Names{"Float", "Trigger"};
};

template <>
struct engine::EnumTraits<engine::AnimationConditionMode> {
    static constexpr std::string_view Name = "AnimationConditionMode";
    static constexpr std::array<std::string_view, 3> Names{"Trigger", "Greater", "Less"};
};

namespace engine {

/// A float parameter with its start value, or a trigger (set until a transition uses it).
struct AnimationParameter {
    std::string name;
    AnimationParameterKind kind = AnimationParameterKind::Float;
    float defaultValue = 0.f;  // floats only

    static void Reflect(RecordBuilder<AnimationParameter>& record);
};

/// The constant a clip event passes to its method: none, a bool, an int, a float or a string.
struct AnimationEventArgument {
    Argument value;
};

template <>
struct FieldCodec<AnimationEventArgument> {
    static std::string TypeName();
    static void Read(const nlohmann::json& value, AnimationEventArgument& field, FieldReadContext& context);
};

/// At `time` seconds into its clip, the state's object gets a call of `method` (by name).
struct AnimationEvent {
    float time = 0.f;
    std::string method;
    AnimationEventArgument argument;

    static void Reflect(RecordBuilder<AnimationEvent>& record);
};

struct AnimationClip {
    std::string name;
    float length = 0.f;  // seconds, > 0
    bool loop = false;
    std::vector<AnimationEvent> events;

    static void Reflect(RecordBuilder<AnimationClip>& record);
};

struct AnimationState {
    std::string name;
    AnimationClip clip;
    /// Playback rate, >= 0; multiplied by the float parameter `speedParameter` when one is named
    /// (a negative product plays at 0).
    float speed = 1.f;
    std::string speedParameter;

    static void Reflect(RecordBuilder<AnimationState>& record);
};

/// Greater/Less compare a float parameter with `threshold` (strictly); Trigger needs the trigger set.
struct AnimationCondition {
    std::string parameter;
    AnimationConditionMode mode = AnimationConditionMode::Trigger;
    float threshold = 0.f;

    static void Reflect(RecordBuilder<AnimationCondition>& record);
};

/// A move from `from` (a state, or AnyState for every state) to `to` once all conditions hold
/// and, with an exit time, once the state has played `exitTime` times its clip's length.
struct AnimationTransition {
    static constexpr std::string_view AnyState = "*";
    /// NaN, which JSON cannot write: "no exit time" without a flag beside it.
    static constexpr float NoExitTime = std::numeric_limits<float>::quiet_NaN();

    std::string from;
    std::string to;
    std::vector<AnimationCondition> conditions;
    float exitTime = NoExitTime;  // a fraction of the clip, >= 0; may exceed 1 to wait several passes

    [[nodiscard]] bool HasExitTime() const { return !std::isnan(exitTime); }

    static void Reflect(RecordBuilder<AnimationTransition>& record);
};

struct AnimationDefinition {
    std::vector<AnimationParameter> parameters;
    std::vector<AnimationState> states;
    std::vector<AnimationTransition> transitions;
    std::string defaultState;  // empty: the first state
};

/// One problem of a definition: a JSON pointer relative to the definition ("/transitions/2/to")
/// and the reason.
struct AnimationProblem {
    std::string pointer;
    std::string reason;
    bool operator==(const AnimationProblem&) const = default;
};

/// Every problem of `definition`, in order: no states, empty or repeated names, an unknown
/// state or parameter, a condition of the wrong kind for its parameter, a length that is not
/// above 0, a negative speed or exit time, an event outside its clip, a transition with neither
/// a condition nor an exit time. Empty when AnimationStateMachine can run it. Cost: linear.
[[nodiscard]] std::vector<AnimationProblem> CheckAnimationDefinition(const AnimationDefinition& definition);

}  // namespace engine

/*
 * Fills an animation definition from content and derives its problems and its runnable layout on
 * demand. Reflect registers the readers that write into _definition, and CheckFields reports what
 * is wrong with the result. Problems and Layout both go through Compile, which caches its work
 * until SetDefinition clears it.
 */
#include "engine/animation/AnimationGraph.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/FieldInfo.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

/// A field of the graph's definition: TypeBuilder::Field takes members of the asset itself.
template <class F>
FieldInfo DefinitionField(std::string name, F AnimationDefinition::*member,
                          AnimationDefinition& (*definitionOf)(Object&)) {
    return FieldInfo(
        std::move(name), FieldCodec<F>::TypeName(),
        [member, definitionOf](Object& target, const nlohmann::json& value, FieldReadContext& context) {
            FieldCodec<F>::Read(value, definitionOf(target).*member, context);
        });
}

}  // namespace

void AnimationGraph::Reflect(TypeBuilder<AnimationGraph>& type) {
    // The cast is unchecked, so these fields may only be read into an AnimationGraph. Capturing
    // nothing lets unary + turn the lambda into the function pointer DefinitionField takes.
    auto definitionOf = [](Object& target) -> AnimationDefinition& {
        return static_cast<AnimationGraph&>(target)._definition;
    };
    TypeInfo& info = type.Info();
    info.AddField(DefinitionField("parameters", &AnimationDefinition::parameters, +definitionOf));
    info.AddField(DefinitionField("states", &AnimationDefinition::states, +definitionOf));
    info.AddField(DefinitionField("transitions", &AnimationDefinition::transitions, +definitionOf));
    info.AddField(DefinitionField("defaultState", &AnimationDefinition::defaultState, +definitionOf));
}

// Clears the derived members together, so the next Problems or Layout call compiles again.
// References those two returned earlier point at the members and see the change.
void AnimationGraph::SetDefinition(AnimationDefinition definition) {
    _definition = std::move(definition);
    _compiled = false;
    _problems.clear();
    _layout.reset();
}

const std::vector<AnimationProblem>& AnimationGraph::Problems() const {
    Compile();
    return _problems;
}

const std::shared_ptr<const AnimationLayout>& AnimationGraph::Layout() const {
    Compile();
    return _layout;
}

void AnimationGraph::CheckFields(FieldReadContext& context) const {
    // With the context at "/walk", a problem at "/transitions/2/to" is reported at
    // "/walk/fields/transitions/2/to".
    const std::string fields = context.Pointer() + "/fields";
    for (const AnimationProblem& problem : Problems()) {
        context.ErrorAt(fields + problem.pointer, problem.reason);
    }
}

void AnimationGraph::Compile() const {
    if (_compiled) {
        return;
    }
    _compiled = true;
    _problems = CheckAnimationDefinition(_definition);
    if (_problems.empty()) {
        _layout = std::make_shared<const AnimationLayout>(_definition);
    }
}

}  // namespace engine

#pragma once

#include "engine/animation/AnimationDefinition.h"
#include "engine/content/DataAsset.h"

namespace engine {

template <class T>
class TypeBuilder;

/// An animation state machine's definition as a data asset ("data/mom_animation.json#mom"):
/// content fields "parameters", "states", "transitions" and "defaultState" (format in
/// engine/content/README.md). A loaded graph has been checked as a whole: a graph with a
/// problem fails to load, with the file and the JSON pointer of each problem. Shared by every
/// Animator that names it; read-only once loaded.
class AnimationGraph final : public DataAsset {
public:
    static void Reflect(TypeBuilder<AnimationGraph>& type);

    [[nodiscard]] const AnimationDefinition& Definition() const { return _definition; }
    /// For graphs made in code (tests); Animators check it when they take it.
    void SetDefinition(AnimationDefinition definition) { _definition = std::move(definition); }

    void CheckFields(FieldReadContext& context) const override;

private:
    AnimationDefinition _definition;
};

}  // namespace engine

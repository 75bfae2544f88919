#pragma once

#include <memory>
#include <vector>

#include "engine/animation/AnimationDefinition.h"
#include "engine/animation/AnimationLayout.h"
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
    /// For graphs made in code (tests). Animators that play the graph keep the layout they took.
    void SetDefinition(AnimationDefinition definition);

    /// The definition's problems (none for a loaded graph). Checked on first use.
    [[nodiscard]] const std::vector<AnimationProblem>& Problems() const;
    /// The layout that the machines of every Animator playing this graph share; nullptr when the
    /// definition has problems. Built on first use.
    [[nodiscard]] const std::shared_ptr<const AnimationLayout>& Layout() const;

    void CheckFields(FieldReadContext& context) const override;

private:
    void Compile() const;

    AnimationDefinition _definition;
    // Derived from the definition on first use; the asset stays read-only to its users.
    mutable bool _compiled = false;
    mutable std::vector<AnimationProblem> _problems;
    mutable std::shared_ptr<const AnimationLayout> _layout;
};

}  // namespace engine

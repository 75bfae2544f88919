#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace game {

/// A pig that walks to a point on the navigation mesh and eats there. Each GoTo starts its own
/// check, at once and then every 0.1 s of scaled time, which sets "Eat" once the agent is within
/// Eps (3-D) of the latest target. Trace (channel "props"): `pig "OBJECT" walks to X Y Z`,
/// `pig "OBJECT" eats`.
class Pig : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Pig>& type);

    /// Sends the pig to `target` (world metres) and sets "Walk".
    void GoTo(glm::vec3 target);
    /// A pig needs its animator and its agent.
    void CheckFields(engine::FieldCheck& check) const override;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::NavMeshAgent> agent;

private:
    engine::Routine WalkCheck();

    static constexpr float Eps = 1.f;  // arrival distance, metres; equal counts
    static constexpr float CheckInterval = 0.1f;
    glm::vec3 _target{0.f};
};

}  // namespace game

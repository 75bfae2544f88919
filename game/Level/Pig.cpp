/*
 * Walks a pig to a target and makes it eat on arrival. GoTo stores the target, starts the agent
 * and the walking animation, then starts WalkCheck, a coroutine that compares the agent's position
 * with the stored target until it is close enough.
 */
#include "game/Level/Pig.h"

#include <cstdio>
#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/content/FieldCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"

namespace game {

void Pig::Reflect(engine::TypeBuilder<Pig>& type) {
    type.Field("animator", &Pig::animator).Field("agent", &Pig::agent);
}

void Pig::CheckFields(engine::FieldCheck& check) const {
    if (!check.IsSet(animator)) {
        check.Error("animator", "not set; the pig stays where it is");
    }
    if (!check.IsSet(agent)) {
        check.Error("agent", "not set; the pig stays where it is");
    }
}

void Pig::GoTo(glm::vec3 target) {
    engine::World& world = GetWorld();
    if (!animator || !agent) {
        world.Log().Error(Describe() + ": animator and agent must be set; the pig stays where it is");
        return;
    }
    // Stored before the routine starts, because WalkCheck reads the field on each round.
    _target = target;
    char where[96];
    std::snprintf(where, sizeof where, "%.2f %.2f %.2f", static_cast<double>(target.x),
                  static_cast<double>(target.y), static_cast<double>(target.z));
    world.GetTrace().Emit("props", "pig \"" + GetGameObject().Name() + "\" walks to " + where);
    agent->SetDestination(target);
    animator->SetTrigger("Walk");
    StartCoroutine(WalkCheck());
}

engine::Routine Pig::WalkCheck() {
    while (true) {
        // Tested again on each round, since either object may have gone during the wait.
        if (!agent || !animator) {
            co_return;
        }
        // Measured from the agent's transform, not the pig's own. At 1.0 m the pig eats; at 1.05 m
        // the routine waits another 0.1 s.
        if (glm::distance(agent->GetTransform().Position(), _target) <= Eps) {
            animator->SetTrigger("Eat");
            GetWorld().GetTrace().Emit("props", "pig \"" + GetGameObject().Name() + "\" eats");
            co_return;
        }
        co_await engine::WaitForSeconds{CheckInterval};
    }
}

}  // namespace game

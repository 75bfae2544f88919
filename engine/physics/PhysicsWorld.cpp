/*
 * Keeps one body record per registered collider in a scene and answers ray, line and sphere
 * queries from it. The first attach creates the record, disabling takes it out of the scene, a
 * later attach puts it back and release frees it. Each physics phase syncs changed objects, then
 * collects the trigger overlaps of moving bodies, then delivers enters and exits. Character moves
 * read and write the pose at once instead of waiting for that sync. Sphere queries and the contact
 * search share the `_candidates` list, so neither may run inside the other's loop.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/detail/BulletScene.h"
#include "engine/physics/detail/CharacterMotor.h"
#include "engine/physics/detail/TriggerContacts.h"

namespace engine {

namespace {

constexpr float InsideTolerance = 1e-4f;  // metres: hits nearer the origin mean "started inside"
constexpr float LongestRay = 1e6f;        // metres: what an infinite ray is cut to

bool IsFinite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

std::string Describe(glm::vec3 v) {
    std::string text = "(";
    text += std::to_string(v.x);
    text += ", ";
    text += std::to_string(v.y);
    text += ", ";
    text += std::to_string(v.z);
    text += ')';
    return text;
}

std::string Where(const Collider& collider) {
    return collider.TypeName() + " on '" + collider.GetGameObject().Name() + "'";
}

}  // namespace

// Members are initialised in the order the class declares them, so `_scene` must stay declared
// before `_motor`, which is built from it.
PhysicsWorld::PhysicsWorld(World& world)
    : _world(world),
      _scene(std::make_unique<detail::BulletScene>()),
      _motor(std::make_unique<detail::CharacterMotor>(*_scene)),
      _contacts(std::make_unique<detail::TriggerContacts>()) {
    _layerMatrix.fill(AllLayers);
    _candidates.reserve(64);
    _changed.reserve(64);
    // Colliders switched on before this module existed join now, in creation order.
    for (const auto& object : world.Objects()) {
        for (const auto& component : object->Components()) {
            if (auto* collider = dynamic_cast<Collider*>(component.get());
                collider && collider->IsActiveAndEnabled()) {
                Attach(*collider);
            }
        }
    }
}

PhysicsWorld::~PhysicsWorld() {
    // Colliders may outlive this module. With both pointers cleared, their later disable and
    // destroy hooks do nothing instead of calling into a destroyed world.
    for (const auto& body : _scene->Bodies()) {
        body->owner->_body = nullptr;
        body->owner->_physics = nullptr;
    }
}

// Settings ---------------------------------------------------------------------------------------

bool PhysicsWorld::CheckLayer(int layer, const char* where) const {
    if (layer >= 0 && layer < LayerCount) {
        return true;
    }
    _world.Log().Error(std::string(where) + ": layer " + std::to_string(layer) +
                       " is outside 0..31; use a layer number from 0 to 31");
    return false;
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (!CheckLayer(layerA, "SetLayerCollision") || !CheckLayer(layerB, "SetLayerCollision")) {
        return;
    }
    // The matrix has one 32-bit row per layer, and both rows are written to keep it symmetric:
    // switching off 2 and 6 clears bit 6 of row 2 and bit 2 of row 6. The contact search and
    // character moves read only the mover's row and rely on this.
    const auto bit = [](int layer) { return std::uint32_t{1} << layer; };
    if (collide) {
        _layerMatrix[layerA] |= bit(layerB);
        _layerMatrix[layerB] |= bit(layerA);
    } else {
        _layerMatrix[layerA] &= ~bit(layerB);
        _layerMatrix[layerB] &= ~bit(layerA);
    }
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    // The range checks must come first, since Collides indexes and shifts unchecked. A layer out
    // of range answers false without a log.
    return layerA >= 0 && layerA < LayerCount && layerB >= 0 && layerB < LayerCount &&
           Collides(layerA, layerB);
}

bool PhysicsWorld::HitsTriggers(TriggerInteraction triggers) const {
    switch (triggers) {
        case TriggerInteraction::Ignore:
            return false;
        case TriggerInteraction::Collide:
            return true;
        case TriggerInteraction::UseGlobal:
            break;
    }
    return _queriesHitTriggers;
}

// Queries ----------------------------------------------------------------------------------------

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask,
                           RaycastHit& hit, TriggerInteraction triggers) const {
    // Cleared before the checks, so a cast that fails never leaves an earlier hit in the caller's
    // struct.
    hit = RaycastHit{};
    // NaN needs its own test because it compares false with 0, and a plain finite test would
    // refuse the infinite distance callers may pass.
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(maxDistance) || maxDistance < 0.f) {
        _world.Log().Error("Raycast: origin " + Describe(origin) + " and direction " + Describe(direction) +
                           " must be finite and maxDistance (" + std::to_string(maxDistance) +
                           ") at least 0; nothing was cast");
        return false;
    }
    const float length = glm::length(direction);
    if (!(length > 1e-12f)) {
        _world.Log().Error("Raycast: the direction has zero length; pass the direction to cast along");
        return false;
    }
    // An infinite length would give an end point that is not finite, so it is cut before the
    // arithmetic below.
    const float distance = std::min(maxDistance, LongestRay);
    // A distance of zero is valid input that covers no ground: no hit, and no log.
    if (distance <= 0.f) {
        return false;
    }
    detail::QueryFilter filter;
    filter.layerMask = layerMask;
    filter.triggers = HitsTriggers(triggers);
    detail::SweepHit found;
    // The direction is normalised here, so its length does not matter: from the origin along (0,
    // 0, 2) with distance 10 the ray ends at (0, 0, 10), and a hit at fraction 0.25 is reported
    // 2.5 m away.
    if (!_scene->RayTest(origin, origin + direction / length * distance, filter, InsideTolerance, found)) {
        return false;
    }
    hit.point = found.point;
    hit.normal = found.normal;
    hit.distance = found.fraction * distance;
    hit.collider = found.body->owner;
    return true;
}

bool PhysicsWorld::Linecast(glm::vec3 start, glm::vec3 end, std::uint32_t layerMask, RaycastHit& hit,
                            TriggerInteraction triggers) const {
    hit = RaycastHit{};
    if (!IsFinite(start) || !IsFinite(end)) {
        _world.Log().Error("Linecast: start " + Describe(start) + " and end " + Describe(end) +
                           " must be finite; nothing was cast");
        return false;
    }
    const glm::vec3 delta = end - start;
    const float length = glm::length(delta);
    // Coinciding points are an ordinary case and return quietly; passed on, they would make
    // Raycast log a zero direction.
    if (!(length > 0.f)) {
        return false;
    }
    // The unnormalised delta is fine because Raycast normalises it. A segment longer than
    // LongestRay is cut there too.
    return Raycast(start, delta, length, layerMask, hit, triggers);
}

int PhysicsWorld::SphereOverlaps(glm::vec3 center, float radius, std::uint32_t layerMask,
                                 TriggerInteraction triggers, std::span<Collider*> results, bool firstOnly,
                                 const char* where) const {
    if (!IsFinite(center) || !std::isfinite(radius) || radius < 0.f) {
        _world.Log().Error(std::string(where) + ": center " + Describe(center) +
                           " must be finite and radius (" + std::to_string(radius) +
                           ") finite and at least 0; nothing overlaps");
        return 0;
    }
    // Touching does not count as overlapping, so a sphere without volume overlaps nothing. Unlike
    // a negative radius, this is not logged.
    if (radius == 0.f) {
        return 0;
    }
    detail::QueryFilter filter;
    filter.layerMask = layerMask;
    filter.triggers = HitsTriggers(triggers);
    _candidates.clear();
    // The sphere's bounding box gives a coarse list, which can hold colliders near the box corners
    // that the sphere misses; the test in the loop sorts those out.
    _scene->Candidates(center - glm::vec3(radius), center + glm::vec3(radius), filter, _candidates);

    int count = 0;
    const int capacity = static_cast<int>(results.size());
    for (detail::ColliderBody* candidate : _candidates) {
        if (!detail::BulletScene::SphereOverlaps(center, radius, *candidate)) {
            continue;
        }
        // CheckSphere passes an empty span, so this must return before the capacity is looked at;
        // otherwise the count would stay 0.
        if (firstOnly) {
            return 1;
        }
        // Keep the first-created colliders, sorted, whatever order the broadphase gave.
        Collider* collider = candidate->owner;
        const auto before = [](const Collider* a, const Collider* b) {
            return a->InstanceId() < b->InstanceId();
        };
        if (count < capacity) {
            // Inserts in sorted place: with ids 3 and 8 stored and room for more, id 5 moves 8 one
            // slot up and lands between them.
            auto at = std::upper_bound(results.begin(), results.begin() + count, collider, before);
            std::move_backward(at, results.begin() + count, results.begin() + count + 1);
            *at = collider;
            ++count;
        } else if (capacity > 0 && before(collider, results[capacity - 1])) {
            // The results are full, so the last one drops out: 3, 5, 8 and a new id 4 become 3, 4,
            // 5. An id of 9 fails the condition above and is skipped. The count stays at the
            // capacity.
            auto at = std::upper_bound(results.begin(), results.end(), collider, before);
            std::move_backward(at, results.end() - 1, results.end());
            *at = collider;
        }
    }
    return count;
}

int PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, std::uint32_t layerMask,
                                std::span<Collider*> results, TriggerInteraction triggers) const {
    return SphereOverlaps(center, radius, layerMask, triggers, results, false, "OverlapSphere");
}

bool PhysicsWorld::CheckSphere(glm::vec3 center, float radius, std::uint32_t layerMask,
                               TriggerInteraction triggers) const {
    return SphereOverlaps(center, radius, layerMask, triggers, {}, true, "CheckSphere") > 0;
}

int PhysicsWorld::ColliderCount() const {
    return _scene->InWorldCount();
}

// Frame ------------------------------------------------------------------------------------------

void PhysicsWorld::ReadPose(const detail::ColliderBody& body, glm::vec3& position,
                            glm::quat& rotation) const {
    const Transform& transform = body.owner->GetTransform();
    // This is the world position of the shape's centre, not of the object's origin. An upright
    // capsule gets the identity rotation, whatever the object's rotation is.
    position = transform.TransformPoint(body.local.center);
    rotation = body.local.upright ? glm::quat{1.f, 0.f, 0.f, 0.f} : transform.Rotation();
}

void PhysicsWorld::ReadLayer(detail::ColliderBody& body) {
    const int layer = body.owner->GetGameObject().Layer();
    // The raw number is kept even when it is invalid. SyncTransforms compares against it, so an
    // object left on layer 40 is logged once and not at every sync, while `layer` stays a valid
    // row of the matrix.
    body.sourceLayer = layer;
    if (layer >= 0 && layer < LayerCount) {
        body.layer = layer;
        return;
    }
    _world.Log().Error(Where(*body.owner) + ": layer " + std::to_string(layer) +
                       " is outside 0..31; the collider uses layer 0 until its object gets a valid layer");
    body.layer = 0;
}

// Works from `body.local` and `body.scale`, so callers refresh those first. A problem is only
// logged; the shape MakeShape returned is set all the same.
void PhysicsWorld::BuildShape(detail::ColliderBody& body) {
    std::string problem;
    auto shape = detail::MakeShape(body.local, body.scale, problem);
    if (!problem.empty()) {
        _world.Log().Error(Where(*body.owner) + ": " + problem +
                           "; fix the collider's fields or the object's scale");
    }
    _scene->SetShape(body, std::move(shape));
}

void PhysicsWorld::SyncTransforms() {
    // Only bodies whose object changed since the last sync: a still collider costs nothing.
    _scene->TakeChanged(_changed);
    for (detail::ColliderBody* changed : _changed) {
        detail::ColliderBody& body = *changed;
        if (!body.inWorld) {
            continue;  // read in full when it is attached again
        }
        if (body.reparented) {
            // Moved under or away from a KinematicBody, or with an ancestor that was.
            body.reparented = false;
            body.movingBody = MovingBodyOf(*body.owner, nullptr);
            _scene->RefreshMoving(body);
        }
        const Transform& transform = body.owner->GetTransform();
        const glm::vec3 scale = transform.LossyScale();
        // The scale is built into the shape, so a change needs a rebuild, while moving or turning
        // the object only needs a new pose.
        if (scale != body.scale) {
            body.scale = scale;
            BuildShape(body);
        }
        glm::vec3 position;
        glm::quat rotation;
        ReadPose(body, position, rotation);
        if (position != body.position || rotation != body.rotation) {
            _scene->SetPose(body, position, rotation);
        }
        if (body.owner->GetGameObject().Layer() != body.sourceLayer) {
            ReadLayer(body);
        }
    }
}

void PhysicsWorld::OnPhysicsPhase() {
    // The order matters: overlaps must be tested at this phase's poses, and BeginPhase must come
    // before the first AddOverlap.
    SyncTransforms();
    _contacts->BeginPhase();
    // Only moving bodies look for triggers; the order does not matter, Deliver sorts the pairs.
    for (detail::ColliderBody* mover : _scene->Moving()) {
        detail::ColliderBody& body = *mover;
        detail::QueryFilter filter;
        // The mover's row alone decides which layers are searched, which is enough because the
        // matrix is symmetric.
        filter.layerMask = _layerMatrix[body.layer];
        filter.triggers = true;
        filter.solids = false;
        filter.ignore = &body;
        glm::vec3 min;
        glm::vec3 max;
        detail::BulletScene::Bounds(body.object, min, max);
        _candidates.clear();
        // The bounds give a coarse list; Penetration then tests the real shapes, and only for
        // triggers that pass the cheaper ancestry check.
        _scene->Candidates(min, max, filter, _candidates);
        for (detail::ColliderBody* trigger : _candidates) {
            float depth = 0.f;
            glm::vec3 outward{0.f};
            // A body's own triggers (a sensor on the character) never report the body itself.
            if (!trigger->owner->GetTransform().IsChildOf(*body.movingBody) &&
                _scene->Penetration(body.object, *trigger, depth, outward)) {
                _contacts->AddOverlap(*trigger->owner, *body.owner);
            }
        }
    }
    // Delivery runs game hooks that may create, disable or destroy colliders, so it has to wait
    // until the loops over the moving bodies and candidates are done.
    _contacts->Deliver(_world);
}

// Colliders --------------------------------------------------------------------------------------

const Transform* PhysicsWorld::MovingBodyOf(const Collider& collider, const KinematicBody* leaving) {
    // A character counts by itself, with or without a KinematicBody above it.
    if (collider.IsCharacter()) {
        return &collider.GetTransform();
    }
    // Walks from the collider's own object up to the root, and the nearest enabled body wins.
    // `leaving` is passed over because it may still count as enabled: if it sits on a child and
    // the root has another body, the collider falls back to the root.
    for (const Transform* node = &collider.GetTransform(); node != nullptr; node = node->Parent()) {
        for (const auto& component : node->GetGameObject().Components()) {
            const auto* body = dynamic_cast<const KinematicBody*>(component.get());
            if (body != nullptr && body != leaving && body->IsActiveAndEnabled()) {
                return node;
            }
        }
    }
    return nullptr;
}

void PhysicsWorld::Attach(Collider& collider) {
    if (collider._physics != nullptr && collider._physics != this) {
        _world.Log().Error(Where(collider) +
                           " belongs to another PhysicsWorld; a world takes one PhysicsWorld");
        return;
    }
    detail::ColliderBody* body = collider._body;
    // Only the first attach builds the record. It survives a disable, so switching on again reuses
    // the shape unless the scale has changed.
    if (body == nullptr) {
        body = &_scene->Create(collider);
        collider._body = body;
        collider._physics = this;
        body->character = collider.IsCharacter();
        body->local = collider.LocalShape();
        body->scale = collider.GetTransform().LossyScale();
        BuildShape(*body);
    }
    if (body->inWorld) {
        return;
    }
    const glm::vec3 scale = collider.GetTransform().LossyScale();
    if (scale != body->scale) {
        body->scale = scale;
        BuildShape(*body);
    }
    // Everything below is read afresh before Insert, because SyncTransforms skips bodies that are
    // out of the world. The flag is masked for characters, which stay solid whatever the stored
    // value.
    body->trigger = collider._isTrigger && !body->character;
    body->movingBody = MovingBodyOf(collider, nullptr);
    // The lookup above already covers any re-parenting that happened while the collider was out.
    body->reparented = false;
    ReadLayer(*body);
    glm::vec3 position;
    glm::quat rotation;
    ReadPose(*body, position, rotation);
    _scene->SetPose(*body, position, rotation);
    _scene->Insert(*body);
}

void PhysicsWorld::Detach(Collider& collider) {
    detail::ColliderBody* body = collider._body;
    if (body == nullptr) {
        return;
    }
    // Only the scene entry goes; the body and the collider's registration stay for the next
    // attach.
    _scene->Remove(*body);
    // Only triggers and moving bodies have pairs: walls and floors leave without a look.
    if (body->trigger || body->movingBody != nullptr) {
        _contacts->Interrupt(collider, body->movingBody != nullptr);
    }
}

void PhysicsWorld::Release(Collider& collider, bool announceExits) {
    detail::ColliderBody* body = collider._body;
    if (body == nullptr) {
        return;
    }
    // Cleared first: an exit hook below may run this collider's destruction again.
    collider._body = nullptr;
    collider._physics = nullptr;
    // The body must outlive Forget, which may run exit hooks, so it is destroyed last. A nested
    // Release finds a null `_body` and returns at once.
    _scene->Remove(*body);
    _contacts->Forget(_world, collider, announceExits);
    _scene->Destroy(*body);
}

void PhysicsWorld::RebuildShape(Collider& collider) {
    if (detail::ColliderBody* body = collider._body) {
        // Uses the scale last read; one changed since then is picked up by the next sync or
        // attach. Out of the world only the shape is rebuilt, and Attach sets the pose.
        body->local = collider.LocalShape();
        BuildShape(*body);
        if (body->inWorld) {
            glm::vec3 position;
            glm::quat rotation;
            ReadPose(*body, position, rotation);  // the centre may have moved
            _scene->SetPose(*body, position, rotation);
        }
    }
}

void PhysicsWorld::RefreshTriggerFlag(Collider& collider) {
    if (detail::ColliderBody* body = collider._body) {
        body->trigger = collider._isTrigger && !body->character;
        _scene->RefreshMoving(*body);
    }
}

void PhysicsWorld::RefreshMovingBodies(const Transform& node, const KinematicBody* leaving) {
    // Only colliders at or below the body's object can depend on it.
    for (const auto& component : node.GetGameObject().Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        // A collider that was never attached has no body to update; its first Attach does the
        // lookup.
        if (collider != nullptr && collider->_body != nullptr && collider->_physics == this) {
            detail::ColliderBody& body = *collider->_body;
            const Transform* before = body.movingBody;
            body.movingBody = MovingBodyOf(*collider, leaving);
            _scene->RefreshMoving(body);
            // Falling back to another enabled body further up does not interrupt the pairs; only
            // losing the last one does.
            if (before != nullptr && body.movingBody == nullptr) {
                // No longer a moving body: its pairs end, as when it is switched off.
                _contacts->Interrupt(*collider, true);
            }
        }
    }
    // Goes through the whole subtree, past nested bodies as well, so the cost grows with the
    // number of objects below the node.
    for (const Transform* child : node.Children()) {
        RefreshMovingBodies(*child, leaving);
    }
}

CollisionFlags PhysicsWorld::MoveCharacter(CharacterController& character, glm::vec3 motion,
                                           glm::vec3& displacement) {
    // The character must be registered, since its body is used without a null check.
    detail::ColliderBody& body = *character._body;
    Transform& transform = character.GetTransform();
    // Start from the object's pose as it is now: a pose written since the last sync is a teleport.
    const glm::vec3 scale = transform.LossyScale();
    if (scale != body.scale) {
        body.scale = scale;
        BuildShape(body);
    }
    if (character.GetGameObject().Layer() != body.sourceLayer) {
        ReadLayer(body);
    }
    glm::vec3 before;
    glm::quat rotation;
    ReadPose(body, before, rotation);
    _scene->SetPose(body, before, rotation);

    detail::MotorSettings settings;
    settings.skinWidth = std::max(0.f, character.SkinWidth());
    // The slope limit becomes the smallest upward part of a walkable surface's normal: 45 degrees
    // gives about 0.707, 0 allows level ground only and 90 gives about 0. The clamp keeps the
    // cosine from turning negative.
    settings.walkableNormalY = std::cos(glm::radians(std::clamp(character.SlopeLimit(), 0.f, 90.f)));
    settings.stepOffset = std::max(0.f, character.StepOffset());
    settings.layerMask = _layerMatrix[body.layer];
    settings.wasGrounded = character.IsGrounded();
    glm::vec3 center = before;
    const CollisionFlags flags = _motor->Move(body, center, motion, settings);

    // The motor moves the shape's centre, so only the difference goes to the object, which keeps
    // its offset: with the object at height 0 and the centre at 1, a result of 1.3 lifts the
    // object to 0.3.
    transform.SetPosition(transform.Position() + (center - before));
    glm::vec3 after;
    // Read back from the transform instead of reusing `center`, so the body holds the value the
    // next sync will compute and compare exactly. The reported displacement is then what the
    // transform really did, rounding included.
    ReadPose(body, after, rotation);
    _scene->SetPose(body, after, rotation);
    displacement = after - before;
    return flags;
}

}  // namespace engine

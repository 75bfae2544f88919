#pragma once

#include <array>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/WorldModule.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class World;
class Collider;
class CharacterController;
class KinematicBody;
class Transform;
enum class CollisionFlags : std::uint8_t;
namespace detail {
struct ColliderBody;
class BulletScene;
class CharacterMotor;
class TriggerContacts;
}  // namespace detail

/// The collision world: every active, enabled collider of the World, queries against them, trigger
/// contacts and character moves. Add it before creating colliders:
/// `world.AddModule<PhysicsWorld>(world)`.
///
/// Rules shared by the queries:
/// - Layer masks select colliders by their object's layer (bit n = layer n).
/// - Triggers are hit as `TriggerInteraction` says; UseGlobal follows QueriesHitTriggers (on).
/// - A ray or line that starts inside a collider, or within 0.1 mm of its surface, does not hit that
///   collider; it still hits the others. Ray casts from inside a room's trigger volume, or from a
///   character's feet, therefore pass through it. Rays and sphere overlaps are exact for boxes,
///   spheres and capsules.
/// - Equal hits (within 0.01 mm) go to the collider created first (lowest InstanceId), so results
///   never depend on insertion or traversal order.
/// - Queries see colliders as of the last physics phase or SyncTransforms, plus every change made
///   through a collider since (enable, disable, shape, trigger flag, character moves).
/// - Queries allocate nothing. Invalid input (not finite, negative lengths) is logged and answered
///   with no hit.
///
/// Trigger contacts, in the physics phase: a pair is a trigger collider and a moving body (a
/// CharacterController, or a solid collider under a KinematicBody) whose shapes overlap and whose
/// layers collide in the layer matrix. Solid colliders that code moves without a KinematicBody
/// (doors, drawers) are static here, and a body never touches triggers of its own object or below. Each pair
/// gets one enter when it starts and one exit when it ends, sent through World::SendTriggerEnter/Exit to the
/// trigger's object (other: the body) and then to the body's object (other: the trigger). Per phase all exits
/// go first, then all enters, each ordered by the trigger's and then the body's InstanceId. Pairs follow
/// whether a collider counts, however that changes:
/// - Switched off (collider disabled, its object or an ancestor deactivated, the KinematicBody that
///   made it a moving body disabled; a trigger volume as much as a body): its pairs end with an exit at the
///   next phase, even if it is back and overlapping by then, in which case the new enter follows in the same
///   phase. Off, teleport, on: exit, then an enter wherever it now overlaps (the same volume included). An
///   object switched off hears nothing.
/// - Switched on, or created, overlapping: an enter at the next phase.
/// - Destroyed: its pairs end at once, with the exit sent to the other side's object only. A scene change
///   (and the world's end) tears its objects down together: no exit passes between two that both go.
class PhysicsWorld final : public WorldModule {
public:
    static constexpr int LayerCount = 32;
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    // Settings -----------------------------------------------------------------------------------
    /// Whether colliders on layers `a` and `b` touch: trigger contacts and character moves. All
    /// pairs collide by default. Symmetric. A layer outside 0..31 is logged and ignored.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    [[nodiscard]] bool LayersCollide(int layerA, int layerB) const;
    /// The project-wide default for queries with TriggerInteraction::UseGlobal (on).
    void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }
    [[nodiscard]] bool QueriesHitTriggers() const { return _queriesHitTriggers; }

    // Queries ------------------------------------------------------------------------------------
    /// The first collider along the ray within `maxDistance` metres (infinity allowed) on the layers
    /// of `layerMask`. `direction` need not be unit length. Cost: O(log n + colliders near the ray).
    [[nodiscard]] bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                               std::uint32_t layerMask, RaycastHit& hit,
                               TriggerInteraction triggers = TriggerInteraction::UseGlobal) const;
    /// The first collider on the segment from `start` to `end`; false when they coincide.
    [[nodiscard]] bool Linecast(glm::vec3 start, glm::vec3 end, std::uint32_t layerMask, RaycastHit& hit,
                                TriggerInteraction triggers = TriggerInteraction::UseGlobal) const;
    /// Colliders on `layerMask` that overlap the sphere (touching is not overlapping), written to
    /// `results` in creation order; when more overlap than fit, the first-created ones are kept.
    /// Returns how many were written. Triggers are ignored unless asked for.
    [[nodiscard]] int OverlapSphere(glm::vec3 center, float radius, std::uint32_t layerMask,
                                    std::span<Collider*> results,
                                    TriggerInteraction triggers = TriggerInteraction::Ignore) const;
    /// Whether any collider on `layerMask` overlaps the sphere; triggers ignored unless asked for.
    [[nodiscard]] bool CheckSphere(glm::vec3 center, float radius, std::uint32_t layerMask,
                                   TriggerInteraction triggers = TriggerInteraction::Ignore) const;

    // Frame --------------------------------------------------------------------------------------
    /// Reads the pose, shape scale and layer of every collider whose object changed since the last
    /// sync (moved, scaled, re-parented, layer set) and updates it. Runs at the start of each physics
    /// phase; call it to query right after moving objects. Cost: O(k log k) for k changed colliders;
    /// colliders that did not change cost nothing.
    void SyncTransforms();
    /// Syncs transforms, then finds trigger contacts and sends their enters and exits. Cost: the
    /// sync, plus O(log n + triggers near it) per moving body.
    void OnPhysicsPhase() override;

    /// Colliders in the world now. O(1).
    [[nodiscard]] int ColliderCount() const;

private:
    friend class Collider;
    friend class CharacterController;
    friend class KinematicBody;

    // Called by colliders from their hooks.
    void Attach(Collider& collider);  // on enable: into the world (idempotent)
    void Detach(Collider& collider);  // on disable: out of the world, its pairs end at the phase
    void Release(Collider& collider, bool announceExits);  // on destroy: contacts end now, body freed
    void RebuildShape(Collider& collider);
    void RefreshTriggerFlag(Collider& collider);
    /// Finds again what makes the colliders at and below `node` moving bodies.
    void RefreshMovingBodies(const Transform& node, const KinematicBody* leaving);
    CollisionFlags MoveCharacter(CharacterController& character, glm::vec3 motion, glm::vec3& displacement);
    /// The transform of what makes `collider` a moving body (itself for a character, else the
    /// nearest enabled KinematicBody's object), or nullptr.
    [[nodiscard]] static const Transform* MovingBodyOf(const Collider& collider,
                                                       const KinematicBody* leaving);

    void BuildShape(detail::ColliderBody& body);
    void ReadLayer(detail::ColliderBody& body);
    void ReadPose(const detail::ColliderBody& body, glm::vec3& position, glm::quat& rotation) const;

    [[nodiscard]] bool Collides(int layerA, int layerB) const {
        return (_layerMatrix[layerA] >> layerB) & 1u;
    }
    [[nodiscard]] bool HitsTriggers(TriggerInteraction triggers) const;
    [[nodiscard]] bool CheckLayer(int layer, const char* where) const;
    [[nodiscard]] int SphereOverlaps(glm::vec3 center, float radius, std::uint32_t layerMask,
                                     TriggerInteraction triggers, std::span<Collider*> results,
                                     bool firstOnly, const char* where) const;

    World& _world;
    std::unique_ptr<detail::BulletScene> _scene;
    std::unique_ptr<detail::CharacterMotor> _motor;
    std::unique_ptr<detail::TriggerContacts> _contacts;
    // Scratch of queries and the contact search; safe because neither calls game code.
    mutable std::vector<detail::ColliderBody*> _candidates;
    std::vector<detail::ColliderBody*> _changed;  // scratch of SyncTransforms
    std::array<std::uint32_t, LayerCount> _layerMatrix;
    bool _queriesHitTriggers = true;
};

}  // namespace engine

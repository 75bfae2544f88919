#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/navigation/AgentMotion.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

class NavigationSystem;
template <class T>
class TypeBuilder;

/// Walks its object over the world's navigation mesh (NavigationSystem) towards a destination.
///
/// Rules:
/// - The agent stands on the mesh: its object's world position is the point of the mesh under
///   it (its feet, at the height of the walkable floor) raised by `BaseOffset`. While it moves it
///   turns its object about the up axis to face the way it goes.
/// - Enabling the agent places it on the mesh point nearest its object (within a metre across);
///   disabling it drops its path and stops it. So an object put at a new position and rotation
///   while its agent is off takes up that place when the agent comes on again. An object moved
///   by code while its agent is on is placed the same way at its next move.
/// - It moves in the world's physics phase, with the scaled frame time, along the corners of its
///   path; it never leaves the mesh. A destination off the mesh or out of reach is replaced by
///   the nearest point it can reach.
/// - An agent in a scene without a mesh, or off the mesh, stays where it is; the first case is
///   logged once per scene, the second once per agent.
class NavMeshAgent final : public Component {
public:
    static constexpr float DefaultSpeed = 3.5f;
    static constexpr float DefaultAcceleration = 8.f;
    static constexpr float DefaultAngularSpeed = 120.f;
    static constexpr float DefaultRadius = 0.5f;
    static constexpr float DefaultHeight = 2.f;

    NavMeshAgent();
    ~NavMeshAgent() override;

    // Settings: a value out of range (negative, not finite) is logged and refused; from content it
    // is logged when the agent is created, and the default is used.
    /// Top speed, metres per second.
    [[nodiscard]] float Speed() const { return _speed; }
    void SetSpeed(float speed);
    /// Metres per second squared, speeding up and braking.
    [[nodiscard]] float Acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration);
    /// Turning of the object, degrees per second.
    [[nodiscard]] float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond);
    /// The agent stops this many metres (along its path) short of the destination.
    [[nodiscard]] float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float metres);
    /// Metres the object stands above its feet on the mesh (negative: below). Takes effect at once.
    [[nodiscard]] float BaseOffset() const { return _baseOffset; }
    void SetBaseOffset(float metres);
    /// The agent's size; the mesh itself is built for the project's agent size.
    [[nodiscard]] float Radius() const { return _radius; }
    [[nodiscard]] float Height() const { return _height; }

    // Movement ------------------------------------------------------------------------------------
    /// Sends the agent to `target` (world space, at the feet). Returns false, keeping the current
    /// path, when the agent is off, not on a mesh, or no mesh is near the target. Before the mesh
    /// is built (the first frame of a scene) the destination waits for it. Cost: one path search,
    /// none when the target is the current destination.
    bool SetDestination(glm::vec3 target);
    /// The destination last set (world space); the path ends at the nearest reachable point.
    [[nodiscard]] glm::vec3 Destination() const { return _destination; }
    /// Drops the path: the agent brakes to a stop.
    void ResetPath();
    /// Puts the agent (and its object) on the mesh point nearest `position` now, at rest, without
    /// a path. Returns false, changing nothing, when no mesh is near.
    bool Warp(glm::vec3 position);

    /// Metres per second in three dimensions; zero at rest.
    [[nodiscard]] glm::vec3 Velocity() const { return _motion.Velocity(); }
    /// Metres along the path to its end; 0 without a path.
    [[nodiscard]] float RemainingDistance() const { return _motion.RemainingDistance(); }
    [[nodiscard]] bool HasPath() const { return _motion.HasPath(); }
    /// Placed on the mesh (enabled, and a mesh near its object).
    [[nodiscard]] bool IsOnNavMesh() const { return _location.IsValid(); }
    /// The point on the mesh the agent stands on (its feet).
    [[nodiscard]] glm::vec3 FeetPosition() const { return _motion.Position(); }

    static void Reflect(TypeBuilder<NavMeshAgent>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;

    /// Places the agent at the mesh point nearest its object (called by the system, also after a
    /// rebuild); a waiting destination is then set.
    void Place();
    /// Forgets the mesh location (the mesh is gone or rebuilt).
    void Unplace();
    void Step(float seconds);
    bool PlaceAt(glm::vec3 feet, bool report);
    void WritePosition();
    void WriteRotation();
    [[nodiscard]] bool MovedByCode() const;
    [[nodiscard]] AgentMotion::Parameters MotionParameters() const;
    enum class Limit { Finite, NotNegative, Positive };
    /// Whether `value` is within `limit`; logs an error naming the setting when not.
    bool Accept(float value, const char* name, Limit limit) const;

    NavigationSystem* _system = nullptr;
    AgentMotion _motion;
    NavLocation _location;
    // Serialised settings: content ranges at registration, the setters' checks at run time.
    float _speed = DefaultSpeed;
    float _acceleration = DefaultAcceleration;
    float _angularSpeed = DefaultAngularSpeed;
    float _stoppingDistance = 0.f;
    float _baseOffset = 0.f;
    float _radius = DefaultRadius;
    float _height = DefaultHeight;
    glm::vec3 _destination{0.f};
    glm::vec3 _written{0.f};  // the object position last written, to notice moves by code
    float _writtenHeading = 0.f;
    int _blockedFrames = 0;  // frames in a row the mesh's edge held the agent back
    bool _destinationWaiting = false;
    bool _pathTruncated = false;
    bool _offMeshReported = false;
    bool _missingSystemReported = false;
};

}  // namespace engine

/*
 * Walks an object over the navigation mesh by letting the motion state propose each step and the
 * mesh clip it. Enabling registers the agent with the system; Place then sets mesh location,
 * motion and transform together, and Step advances all three. Feet positions live in the motion,
 * while the object stands higher by the base offset. The position last written to the transform is
 * remembered, so a different one means other code moved the object and the agent must be placed
 * anew. SetDestination plans the path, and Step calls it again when the agent is held back or its
 * path was cut short.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

constexpr glm::vec3 Up{0.f, 1.f, 0.f};
// Half extents across of the search for the mesh under an agent's object.
constexpr float PlacementReach = 1.f;
constexpr int BlockedFramesBeforeReplan = 3;

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Output beyond 95 characters is cut rather than overrun, which takes enormous coordinates.
std::string Format(glm::vec3 v) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return text;
}

}  // namespace

NavMeshAgent::NavMeshAgent() = default;

NavMeshAgent::~NavMeshAgent() {
    // Normally left in OnDisable; this covers an agent freed without its hooks.
    if (_system != nullptr) {
        _system->Unregister(*this);
    }
}

void NavMeshAgent::Reflect(TypeBuilder<NavMeshAgent>& type) {
    // Content is held to the same limits as the setters, so a bad value fails the check.
    type.Field("speed", &NavMeshAgent::_speed, FieldRange::AtLeast(0));
    type.Field("acceleration", &NavMeshAgent::_acceleration, FieldRange::AtLeast(0));
    type.Field("angularSpeed", &NavMeshAgent::_angularSpeed, FieldRange::AtLeast(0));
    type.Field("stoppingDistance", &NavMeshAgent::_stoppingDistance, FieldRange::AtLeast(0));
    // Has no range because a negative offset is valid: it puts the object below its feet.
    type.Field("baseOffset", &NavMeshAgent::_baseOffset);
    type.Field("radius", &NavMeshAgent::_radius, FieldRange::Above(0));
    type.Field("height", &NavMeshAgent::_height, FieldRange::Above(0));
    type.Method("ResetPath", &NavMeshAgent::ResetPath);
}

AgentMotion::Parameters NavMeshAgent::MotionParameters() const {
    return AgentMotion::Parameters{_speed, _acceleration, _angularSpeed, _stoppingDistance};
}

// Finiteness is tested first because infinity would pass the comparisons. Zero passes NotNegative
// but fails Positive, and Finite lets negatives through. On false the setters leave the old value
// in place.
bool NavMeshAgent::Accept(float value, const char* name, Limit limit) const {
    const bool fine =
        std::isfinite(value) && (limit == Limit::Finite || (limit == Limit::NotNegative && value >= 0.f) ||
                                 (limit == Limit::Positive && value > 0.f));
    if (!fine) {
        const char* expected = limit == Limit::Finite        ? "a number"
                               : limit == Limit::NotNegative ? "a number, 0 or more"
                                                             : "a number above 0";
        GetWorld().Log().Error("NavMeshAgent on '" + GetGameObject().Name() + "': " + name + " " +
                               std::to_string(value) + " refused; it must be " + expected);
    }
    return fine;
}

void NavMeshAgent::SetSpeed(float speed) {
    if (Accept(speed, "speed", Limit::NotNegative)) {
        _speed = speed;
    }
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    if (Accept(acceleration, "acceleration", Limit::NotNegative)) {
        _acceleration = acceleration;
    }
}

void NavMeshAgent::SetAngularSpeed(float degreesPerSecond) {
    if (Accept(degreesPerSecond, "angularSpeed", Limit::NotNegative)) {
        _angularSpeed = degreesPerSecond;
    }
}

void NavMeshAgent::SetStoppingDistance(float metres) {
    if (Accept(metres, "stoppingDistance", Limit::NotNegative)) {
        _stoppingDistance = metres;
    }
}

void NavMeshAgent::SetBaseOffset(float metres) {
    if (!Accept(metres, "baseOffset", Limit::Finite)) {
        return;
    }
    // If other code moved the object, take up the new place while the old offset still applies;
    // otherwise the write below would put the object back over its old feet. With feet at height
    // 0, changing the offset from 1 to 1.5 lifts the object from 1 to 1.5.
    if (_location.IsValid() && MovedByCode()) {
        PlaceAt(GetTransform().Position() - Up * _baseOffset, false);
    }
    _baseOffset = metres;
    if (_location.IsValid()) {
        WritePosition();
    }
}

// The system is looked up only here, so one added later is noticed at the next enable. Until then
// the null pointer makes SetDestination and Warp return false.
void NavMeshAgent::OnEnable() {
    _system = GetWorld().FindModule<NavigationSystem>();
    if (_system == nullptr) {
        if (!_missingSystemReported) {
            _missingSystemReported = true;
            GetWorld().Log().Error("NavMeshAgent on '" + GetGameObject().Name() +
                                   "' does not move: the world has no NavigationSystem; add it with "
                                   "AddModule<NavigationSystem>(world) before creating agents");
        }
        return;
    }
    _system->Register(*this);
}

void NavMeshAgent::OnDisable() {
    if (_system != nullptr) {
        _system->Unregister(*this);
        // Cleared so that the destructor does not unregister a second time.
        _system = nullptr;
    }
    Unplace();
    _destinationWaiting = false;
}

// Placing the motion at its own position drops path and speed but keeps the feet position. A
// waiting destination survives this; OnDisable discards it separately.
void NavMeshAgent::Unplace() {
    _location = NavLocation{};
    _motion.Place(_motion.Position());
    _pathTruncated = false;
}

void NavMeshAgent::Place() {
    // When placement fails the waiting flag stays set, so a later call can still use the
    // destination.
    if (!PlaceAt(GetTransform().Position() - Up * _baseOffset, true)) {
        return;
    }
    if (_destinationWaiting) {
        _destinationWaiting = false;
        SetDestination(_destination);
    }
}

// Takes a feet position, so callers starting from the object subtract the base offset first. On
// failure the location, motion and transform stay as they were.
bool NavMeshAgent::PlaceAt(glm::vec3 feet, bool report) {
    if (_system == nullptr) {
        return false;
    }
    const NavMesh& mesh = _system->Mesh();
    if (!mesh.HasMesh()) {
        // While a build is still pending, having no mesh is expected and is not reported.
        if (report && _system->MeshIsCurrent()) {
            _system->ReportMissingMesh();
        }
        return false;
    }
    NavLocation found;
    const glm::vec3 extents{PlacementReach, mesh.Settings().agentHeight, PlacementReach};
    if (mesh.FindNearest(feet, extents, found) != NavQueryStatus::Complete) {
        if (report && !_offMeshReported) {
            _offMeshReported = true;
            GetWorld().Log().Warning("NavMeshAgent on '" + GetGameObject().Name() + "' at " + Format(feet) +
                                     " is not on the navigation mesh (none within " +
                                     std::to_string(static_cast<int>(PlacementReach)) +
                                     " m); it stays where it is");
        }
        return false;
    }
    _location = found;
    _motion.Place(found.position);
    const glm::vec3 forward = GetTransform().Forward();
    // A forward axis pointing almost straight up or down has no usable heading, so the motion
    // keeps its own. Otherwise the angle is measured from +z towards +x: forward (1, 0, 0) gives
    // 90 degrees.
    if (forward.x * forward.x + forward.z * forward.z > 1e-8f) {
        _motion.SetHeading(glm::degrees(std::atan2(forward.x, forward.z)));
    }
    // Counts the heading as already written, so placement leaves the object's rotation, tilt
    // included, until the agent turns.
    _writtenHeading = _motion.Heading();
    _pathTruncated = false;
    WritePosition();
    return true;
}

void NavMeshAgent::WritePosition() {
    Transform& transform = GetTransform();
    transform.SetPosition(_motion.Position() + Up * _baseOffset);
    // Read back instead of reusing the sum, since MovedByCode compares exactly and rounding inside
    // the transform would look like a move.
    _written = transform.Position();
}

void NavMeshAgent::WriteRotation() {
    if (_motion.Heading() == _writtenHeading) {
        return;
    }
    _writtenHeading = _motion.Heading();
    GetTransform().SetRotation(glm::angleAxis(glm::radians(_writtenHeading), Up));
}

bool NavMeshAgent::MovedByCode() const {
    return GetTransform().Position() != _written;
}

bool NavMeshAgent::SetDestination(glm::vec3 target) {
    if (!Finite(target)) {
        GetWorld().Log().Error("NavMeshAgent on '" + GetGameObject().Name() +
                               "': the destination must be finite; it was ignored");
        return false;
    }
    if (_system == nullptr || !IsActiveAndEnabled()) {
        return false;
    }
    if (!_system->MeshIsCurrent()) {
        _destination = target;
        _destinationWaiting = true;  // set when the scene's mesh is built
        return true;
    }
    if (!_location.IsValid() || MovedByCode()) {
        if (!PlaceAt(GetTransform().Position() - Up * _baseOffset, true)) {
            return false;
        }
    }
    // Repeating the current target costs no search. A truncated path is excluded, because planning
    // from here can reach further.
    if (_motion.HasPath() && target == _destination && !_pathTruncated) {
        return true;
    }
    const std::span<glm::vec3> corners = _system->CornerScratch();
    const NavPath path = _system->Mesh().FindPath(_location, target, corners);
    if (!path.Found()) {
        return false;
    }
    // Stored only once a path is found, so a failed request keeps the previous destination and
    // path.
    _destination = target;
    _motion.SetPath(corners.first(static_cast<std::size_t>(path.cornerCount)));
    _pathTruncated = path.truncated;
    return true;
}

void NavMeshAgent::ResetPath() {
    _motion.ClearPath();
    // A flag left set would make Step plan again on arrival and revive the dropped path.
    _pathTruncated = false;
}

bool NavMeshAgent::Warp(glm::vec3 position) {
    if (!Finite(position) || _system == nullptr || !_system->MeshIsCurrent()) {
        return false;
    }
    // The position is already at the feet, so no offset is subtracted.
    return PlaceAt(position, false);
}

void NavMeshAgent::Step(float seconds) {
    // An object moved while its agent rests is not noticed here; the next SetDestination places
    // it.
    if (!_location.IsValid() || (_motion.Arrived() && _motion.Velocity() == glm::vec3(0.f))) {
        return;  // at rest: nothing to do
    }
    if (MovedByCode()) {
        // Read before PlaceAt, which drops the path. This frame only places and plans; walking
        // resumes with the next one.
        const bool following = _motion.HasPath() && !_motion.Arrived();
        if (PlaceAt(GetTransform().Position() - Up * _baseOffset, true) && following) {
            SetDestination(_destination);
        }
        return;
    }
    const glm::vec3 before = _motion.Position();
    const glm::vec3 proposal = _motion.Step(seconds, MotionParameters());
    if (proposal != before) {
        _location = _system->Mesh().MoveAlongSurface(_location, proposal);
    }
    // The motion receives the clipped position, not its proposal, so it continues from where the
    // agent really stands.
    _motion.Commit(_location.position, seconds);
    WritePosition();
    WriteRotation();
    // Held back by the mesh's edge (drifting wide of a corner, the next corner is behind a
    // wall): after a few such frames, plan again from here.
    const float wanted = glm::distance(before, proposal);
    // A frame counts as blocked when less than half the proposed distance was covered: of 0.07 m
    // proposed, under 0.035 m. One better frame resets the count.
    _blockedFrames =
        wanted > 0.f && glm::distance(before, _location.position) < 0.5f * wanted ? _blockedFrames + 1 : 0;
    if ((_motion.Arrived() && _pathTruncated) ||
        (_blockedFrames >= BlockedFramesBeforeReplan && !_motion.Arrived())) {
        // Also when the path stopped at the corners that fitted: go on from here.
        _blockedFrames = 0;
        _pathTruncated = false;
        const glm::vec3 destination = _destination;
        // Without this, SetDestination would see the same target on an existing path and return
        // without searching.
        _motion.ClearPath();
        SetDestination(destination);
    }
}

}  // namespace engine

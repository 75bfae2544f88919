#pragma once

#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace engine {

/// Follows a path of corners, without any mesh: the velocity turns towards the next corner
/// within the acceleration, the speed brakes to stop exactly at the stopping distance from the
/// last corner (measured along the path), and the heading turns towards the way it goes at the
/// angular speed. Each step proposes a position (Step) that the caller may correct, for instance
/// to keep it on a mesh, and then confirms (Commit). Deterministic; allocates nothing once the
/// path capacity suffices.
class AgentMotion {
public:
    struct Parameters {
        float speed = 3.5f;            ///< top speed, metres per second
        float acceleration = 8.f;      ///< metres per second squared, also when braking
        float angularSpeed = 120.f;    ///< turning of the heading, degrees per second
        float stoppingDistance = 0.f;  ///< metres along the path short of the last corner (a mm less)
    };

    AgentMotion();

    /// Puts the agent at `position`, at rest, without a path; the heading stays.
    void Place(glm::vec3 position);
    /// Follows `corners` from the current position; corners[0] is the path's start and is skipped.
    /// Fewer than two corners: no path.
    void SetPath(std::span<const glm::vec3> corners);
    /// Drops the path; the agent brakes to a stop.
    void ClearPath();

    /// The position the agent would reach after `seconds`; changes nothing until Commit.
    [[nodiscard]] glm::vec3 Step(float seconds, const Parameters& parameters);
    /// Takes `position` (the step's proposal, or where the caller let the agent go) as the new
    /// position after `seconds`; the velocity is the distance moved over the time.
    void Commit(glm::vec3 position, float seconds);
    /// Step and Commit the proposal.
    void Advance(float seconds, const Parameters& parameters) { Commit(Step(seconds, parameters), seconds); }

    [[nodiscard]] glm::vec3 Position() const { return _position; }
    /// Metres per second, 3-D; zero at rest.
    [[nodiscard]] glm::vec3 Velocity() const { return _velocity; }
    /// Heading about the up axis in degrees: 0 faces +z, 90 faces +x.
    [[nodiscard]] float Heading() const { return _heading; }
    void SetHeading(float degrees);
    [[nodiscard]] bool HasPath() const { return !_corners.empty(); }
    /// The path's last corner (the position itself without a path).
    [[nodiscard]] glm::vec3 End() const { return _corners.empty() ? _position : _corners.back(); }
    /// Metres along the path to its last corner; 0 without a path.
    [[nodiscard]] float RemainingDistance() const;
    /// Within the stopping distance of the end of its path, or without one.
    [[nodiscard]] bool Arrived() const { return _arrived; }

private:
    /// The point `distance` metres further along the path (its end when it is shorter).
    [[nodiscard]] glm::vec3 PointAlongPath(float distance) const;
    /// Sums the path after the next corner; on a new path and when a corner is passed.
    void UpdateLengthAfterNext();

    std::vector<glm::vec3> _corners;  // corners still ahead are _corners[_next..]
    std::size_t _next = 0;
    float _lengthAfterNext = 0.f;  // metres of path from _corners[_next] to the end
    glm::vec3 _position{0.f};
    glm::vec3 _velocity{0.f};
    float _heading = 0.f;
    float _stepHeading = 0.f;  // the heading the last Step turned to
    bool _arrived = true;
    bool _stepArrives = false;  // the last Step reached the stopping point
};

}  // namespace engine

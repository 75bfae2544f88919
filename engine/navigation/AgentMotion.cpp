#include "engine/navigation/AgentMotion.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace engine {
namespace {

constexpr std::size_t PathCapacity = 256;
constexpr float Reached = 1e-4f;     // metres: a corner this close is passed
constexpr float StopMargin = 1e-3f;  // metres

float WrapDegrees(float degrees) {
    degrees = std::fmod(degrees, 360.f);
    if (degrees > 180.f) {
        degrees -= 360.f;
    } else if (degrees <= -180.f) {
        degrees += 360.f;
    }
    return degrees;
}

glm::vec3 ClampLength(glm::vec3 v, float maxLength) {
    const float length = glm::length(v);
    return length > maxLength && length > 0.f ? v * (maxLength / length) : v;
}

}  // namespace

AgentMotion::AgentMotion() {
    _corners.reserve(PathCapacity);
}

void AgentMotion::Place(glm::vec3 position) {
    _position = position;
    _velocity = glm::vec3(0.f);
    _corners.clear();
    _next = 0;
    _arrived = true;
}

void AgentMotion::SetPath(std::span<const glm::vec3> corners) {
    _corners.clear();
    _next = 0;
    if (corners.size() < 2) {
        _arrived = true;
        return;
    }
    _corners.assign(corners.begin(), corners.end());
    _next = 1;
    UpdateLengthAfterNext();
    _arrived = false;
}

void AgentMotion::ClearPath() {
    _corners.clear();
    _next = 0;
    _arrived = true;
}

void AgentMotion::SetHeading(float degrees) {
    if (std::isfinite(degrees)) {
        _heading = WrapDegrees(degrees);
    }
}

float AgentMotion::RemainingDistance() const {
    if (_corners.empty()) {
        return 0.f;
    }
    return glm::distance(_position, _corners[_next]) + _lengthAfterNext;
}

void AgentMotion::UpdateLengthAfterNext() {
    _lengthAfterNext = 0.f;
    for (std::size_t i = _next + 1; i < _corners.size(); ++i) {
        _lengthAfterNext += glm::distance(_corners[i - 1], _corners[i]);
    }
}

glm::vec3 AgentMotion::PointAlongPath(float distance) const {
    glm::vec3 from = _position;
    for (std::size_t i = _next; i < _corners.size(); ++i) {
        const float segment = glm::distance(from, _corners[i]);
        if (distance <= segment && segment > 0.f) {
            return from + (_corners[i] - from) * (distance / segment);
        }
        distance -= segment;
        from = _corners[i];
    }
    return from;
}

glm::vec3 AgentMotion::Step(float seconds, const Parameters& parameters) {
    _stepArrives = false;
    _stepHeading = _heading;
    if (!(seconds > 0.f)) {
        return _position;
    }
    const float speed = std::max(parameters.speed, 0.f);
    const float acceleration = std::max(parameters.acceleration, 0.f);
    // A millimetre inside a stopping distance, so that "within the stopping distance" holds at rest
    // whatever the rounding.
    const float stopping = std::max(parameters.stoppingDistance - StopMargin, 0.f);
    const float maxChange = acceleration * seconds;

    glm::vec3 desired(0.f);
    float toStop = 0.f;  // metres along the path to the stopping point
    glm::vec3 direction(0.f);
    const bool following = !_corners.empty() && !_arrived;
    if (following) {
        // Pass the corners this step reaches; the last one is never passed.
        const float reach = std::max(glm::length(_velocity) * seconds, Reached);
        const std::size_t next = _next;
        while (_next + 1 < _corners.size() && glm::distance(_position, _corners[_next]) <= reach) {
            ++_next;
        }
        if (_next != next) {
            UpdateLengthAfterNext();
        }
        toStop = RemainingDistance() - stopping;
        const glm::vec3 toCorner = _corners[_next] - _position;
        const float cornerDistance = glm::length(toCorner);
        if (toStop <= 0.f || cornerDistance <= 0.f) {
            _stepArrives = true;
        } else {
            direction = toCorner / cornerDistance;
            // Brake so that the speed reaches 0 at the stopping point. For steps that move by the
            // new speed, the fastest speed that can still stop within d solves v^2 + a dt v = 2 a d.
            const float half = 0.5f * maxChange;
            const float braking = std::sqrt(half * half + 2.f * acceleration * toStop) - half;
            desired = direction * std::min(speed, braking);
        }
    }
    // On the segment from the old velocity to the desired one: never above either's speed.
    const glm::vec3 velocity = _velocity + ClampLength(desired - _velocity, maxChange);
    if (_stepArrives) {
        return _position;  // already at (or past) the stopping point: stop here
    }
    glm::vec3 next = _position + velocity * seconds;
    if (following && glm::length(velocity) * seconds >= toStop) {
        // This step would pass the stopping point: end exactly on it.
        _stepArrives = true;
        next = PointAlongPath(toStop);
    }
    // The heading turns towards the way the agent is sent, at most the angular speed.
    const glm::vec3 facing = glm::length(desired) > 0.f ? desired : velocity;
    if (facing.x * facing.x + facing.z * facing.z > 1e-8f) {
        const float target = glm::degrees(std::atan2(facing.x, facing.z));
        const float turn = WrapDegrees(target - _heading);
        const float maxTurn = std::max(parameters.angularSpeed, 0.f) * seconds;
        _stepHeading = WrapDegrees(_heading + std::clamp(turn, -maxTurn, maxTurn));
    }
    return next;
}

void AgentMotion::Commit(glm::vec3 position, float seconds) {
    if (!(seconds > 0.f)) {
        return;
    }
    _velocity = _stepArrives ? glm::vec3(0.f) : (position - _position) / seconds;
    _position = position;
    _heading = _stepHeading;
    if (_stepArrives) {
        _arrived = true;
    }
    _stepArrives = false;
}

}  // namespace engine

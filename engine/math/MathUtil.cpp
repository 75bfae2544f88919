#include "engine/math/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/component_wise.hpp>

namespace engine::math {

namespace {

constexpr float NearZeroLengthSquared = NearZeroLength * NearZeroLength;
constexpr float MinSmoothTime = 0.0001f;

// Float to int without the undefined behaviour of an out-of-range cast. float(INT_MAX) rounds up
// to 2^31, which is itself out of range, hence the >= test.
int SaturatingToInt(float v) {
    if (std::isnan(v)) {
        return 0;
    }
    if (v >= 2147483648.0f) {
        return std::numeric_limits<int>::max();
    }
    if (v <= -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(v);
}

// exp(-x) by the rational approximation the smoothing step is defined with; exact enough for
// x in the range a frame produces and cheaper than std::exp.
float DampingFactor(float omegaDeltaTime) {
    const float x = omegaDeltaTime;
    return 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
}

// Within this distance of the target a smoothing step counts as landed. A float step shorter than
// half an ulp rounds back to `current`, so without it the approach stalls a few ulps short, with a
// velocity that never dies (about ulp / (omega * deltaTime) away). Covers omega * deltaTime down
// to 1/64; FLT_MIN lets an approach to 0 finish instead of creeping through the subnormals.
float LandingTolerance(float targetMagnitude) {
    return 64.f * std::numeric_limits<float>::epsilon() * targetMagnitude + std::numeric_limits<float>::min();
}

// The shared vector smoothing step; Vec is glm::vec2 or glm::vec3.
template <typename Vec>
Vec SmoothDampVector(Vec current, Vec target, Vec& currentVelocity, float smoothTime, float maxSpeed,
                     float deltaTime) {
    if (!(deltaTime > 0.f)) {
        return current;
    }
    smoothTime = std::max(MinSmoothTime, smoothTime);
    maxSpeed = std::max(0.f, maxSpeed);
    const float omega = 2.f / smoothTime;
    const float damping = DampingFactor(omega * deltaTime);

    const Vec originalTarget = target;
    Vec change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float changeLengthSquared = glm::dot(change, change);
    if (changeLengthSquared > maxChange * maxChange) {
        change = change / std::sqrt(changeLengthSquared) * maxChange;
        target = current - change;
    }

    const Vec springTerm = (currentVelocity + omega * change) * deltaTime;
    Vec velocity = (currentVelocity - omega * springTerm) * damping;
    Vec output = target + (change + springTerm) * damping;

    const bool passed = glm::dot(originalTarget - current, output - originalTarget) > 0.f;
    const float tolerance = LandingTolerance(glm::compMax(glm::abs(originalTarget)));
    if (passed || glm::length(output - originalTarget) <= tolerance) {
        output = originalTarget;
        velocity = Vec(0.f);
    }
    currentVelocity = velocity;
    return output;
}

template <typename Vec>
Vec MoveTowardsVector(Vec current, Vec target, float maxDistance) {
    const Vec delta = target - current;
    const float distanceSquared = glm::dot(delta, delta);
    if (distanceSquared == 0.f || (maxDistance >= 0.f && distanceSquared <= maxDistance * maxDistance)) {
        return target;
    }
    return current + delta / std::sqrt(distanceSquared) * maxDistance;
}

template <typename Vec>
Vec ClampMagnitudeVector(Vec v, float maxLength) {
    maxLength = std::max(0.f, maxLength);
    const float lengthSquared = glm::dot(v, v);
    if (lengthSquared <= maxLength * maxLength) {
        return v;
    }
    return v / std::sqrt(lengthSquared) * maxLength;
}

template <typename Vec>
Vec NormalizedVector(Vec v) {
    const float length = glm::length(v);
    return length >= NearZeroLength ? v / length : Vec(0.f);
}

}  // namespace

float Clamp(float v, float lo, float hi) {
    if (v < lo) {
        return lo;
    }
    return v > hi ? hi : v;
}

float Clamp01(float v) {
    return Clamp(v, 0.f, 1.f);
}

float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

float LerpUnclamped(float a, float b, float t) {
    // t == 1 must give b exactly, which a + (b - a) * t does not guarantee.
    return t == 1.f ? b : a + (b - a) * t;
}

float InverseLerp(float a, float b, float v) {
    return a != b ? Clamp01((v - a) / (b - a)) : 0.f;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

bool Approximately(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::epsilon() * 8.f);
    return std::fabs(b - a) < tolerance;
}

float Sign(float v) {
    return v >= 0.f ? 1.f : -1.f;
}

float Repeat(float t, float length) {
    if (!(length > 0.f)) {
        return 0.f;
    }
    const float wrapped = t - std::floor(t / length) * length;
    // Rounding can give exactly `length` (for a tiny negative t) or a hair below 0.
    if (wrapped >= length || wrapped < 0.f) {
        return 0.f;
    }
    return wrapped;
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.f);
    if (delta > 180.f) {
        delta -= 360.f;
    }
    return delta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    return MoveTowards(current, current + delta, maxDelta);
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Round(float v) {
    if (!std::isfinite(v)) {
        return v;
    }
    const float below = std::floor(v);
    const float fraction = v - below;  // exact for floats
    float result = below;
    if (fraction > 0.5f) {
        result = below + 1.f;
    } else if (fraction == 0.5f && std::fmod(below, 2.f) != 0.f) {
        result = below + 1.f;
    }
    return std::copysign(result, v);
}

int RoundToInt(float v) {
    return SaturatingToInt(Round(v));
}

int FloorToInt(float v) {
    return SaturatingToInt(std::floor(v));
}

int CeilToInt(float v) {
    return SaturatingToInt(std::ceil(v));
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    if (!(deltaTime > 0.f)) {
        return current;
    }
    smoothTime = std::max(MinSmoothTime, smoothTime);
    maxSpeed = std::max(0.f, maxSpeed);
    const float omega = 2.f / smoothTime;
    const float damping = DampingFactor(omega * deltaTime);

    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    float change = current - target;
    // Recomputing the target only when the change was capped keeps it exact otherwise: current -
    // (current - target) can miss it by an ulp, and the step would then stall next to it.
    if (std::fabs(change) > maxChange) {
        change = change > 0.f ? maxChange : -maxChange;
        target = current - change;
    }

    const float springTerm = (currentVelocity + omega * change) * deltaTime;
    float velocity = (currentVelocity - omega * springTerm) * damping;
    float output = target + (change + springTerm) * damping;

    const bool passed = (originalTarget - current) * (output - originalTarget) > 0.f;
    if (passed || std::fabs(output - originalTarget) <= LandingTolerance(std::fabs(originalTarget))) {
        output = originalTarget;
        velocity = 0.f;
    }
    currentVelocity = velocity;
    return output;
}

float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), currentVelocity, smoothTime, maxSpeed,
                      deltaTime);
}

glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& currentVelocity, float smoothTime,
                     float maxSpeed, float deltaTime) {
    return SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& currentVelocity, float smoothTime,
                     float maxSpeed, float deltaTime) {
    return SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, float t) {
    const float clamped = Clamp01(t);
    return {LerpUnclamped(a.x, b.x, clamped), LerpUnclamped(a.y, b.y, clamped)};
}

glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t) {
    const float clamped = Clamp01(t);
    return {LerpUnclamped(a.x, b.x, clamped), LerpUnclamped(a.y, b.y, clamped),
            LerpUnclamped(a.z, b.z, clamped)};
}

glm::vec2 MoveTowards(glm::vec2 current, glm::vec2 target, float maxDistance) {
    return MoveTowardsVector(current, target, maxDistance);
}

glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistance) {
    return MoveTowardsVector(current, target, maxDistance);
}

glm::vec2 ClampMagnitude(glm::vec2 v, float maxLength) {
    return ClampMagnitudeVector(v, maxLength);
}

glm::vec3 ClampMagnitude(glm::vec3 v, float maxLength) {
    return ClampMagnitudeVector(v, maxLength);
}

glm::vec2 Normalized(glm::vec2 v) {
    return NormalizedVector(v);
}

glm::vec3 Normalized(glm::vec3 v) {
    return NormalizedVector(v);
}

float Angle(glm::vec2 from, glm::vec2 to) {
    if (glm::dot(from, from) < NearZeroLengthSquared || glm::dot(to, to) < NearZeroLengthSquared) {
        return 0.f;
    }
    // atan2 of cross and dot stays accurate near 0 and 180 degrees, where acos does not.
    const float cross = from.x * to.y - from.y * to.x;
    return glm::degrees(std::atan2(std::fabs(cross), glm::dot(from, to)));
}

float Angle(glm::vec3 from, glm::vec3 to) {
    if (glm::dot(from, from) < NearZeroLengthSquared || glm::dot(to, to) < NearZeroLengthSquared) {
        return 0.f;
    }
    return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)));
}

float SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis) {
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

glm::vec3 Project(glm::vec3 v, glm::vec3 onNormal) {
    const float normalLengthSquared = glm::dot(onNormal, onNormal);
    if (normalLengthSquared < NearZeroLengthSquared) {
        return glm::vec3(0.f);
    }
    return onNormal * (glm::dot(v, onNormal) / normalLengthSquared);
}

glm::vec3 ProjectOnPlane(glm::vec3 v, glm::vec3 planeNormal) {
    return v - Project(v, planeNormal);
}

}  // namespace engine::math

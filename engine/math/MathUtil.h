#pragma once

#include <glm/glm.hpp>
#include <limits>

/// Scalar and vector helpers: clamping, interpolation, angles in degrees, rounding and the
/// critically damped smoothing step. Axes: y up, forward +z, right +x.
///
/// Rules for the whole group:
/// - Nothing here allocates, keeps state or reads a clock; every call that advances in time
///   takes the frame's delta in seconds from the caller.
/// - Bad input never yields NaN from a division made here: zero lengths, zero spans and
///   non-positive frame times return the documented safe value instead.
/// - Float-to-int conversions saturate at the int range; NaN converts to 0.
namespace engine::math {

/// Pass as `maxSpeed` to the smoothing steps for no speed limit.
inline constexpr float NoSpeedLimit = std::numeric_limits<float>::infinity();
/// Vectors shorter than this count as zero (no direction) in Normalized, Angle and Project.
inline constexpr float NearZeroLength = 1e-5f;

// ---- Scalars -------------------------------------------------------------------------------

/// `v` limited to [lo, hi]; with lo > hi the result is lo when v < lo, otherwise hi.
[[nodiscard]] float Clamp(float v, float lo, float hi);
/// `v` limited to [0, 1].
[[nodiscard]] float Clamp01(float v);
/// a + (b - a) * t with t clamped to [0, 1]; t = 1 gives b exactly.
[[nodiscard]] float Lerp(float a, float b, float t);
/// a + (b - a) * t for any t (extrapolates outside [0, 1]).
[[nodiscard]] float LerpUnclamped(float a, float b, float t);
/// Where `v` lies between a and b, clamped to [0, 1]; 0 when a == b.
[[nodiscard]] float InverseLerp(float a, float b, float v);
/// `current` moved towards `target` by at most `maxDelta`; lands exactly on target and never
/// passes it. A negative maxDelta moves away from target.
[[nodiscard]] float MoveTowards(float current, float target, float maxDelta);
/// True when a and b differ by less than max(1e-6 * max(|a|, |b|), 8 float epsilons): a relative
/// test for large values with an absolute floor of about 1e-6 near zero.
[[nodiscard]] bool Approximately(float a, float b);
/// +1 for v >= 0 (zero included), -1 otherwise.
[[nodiscard]] float Sign(float v);
/// `t` wrapped into [0, length) (a float modulo that is never negative); 0 when length <= 0.
[[nodiscard]] float Repeat(float t, float length);

// ---- Angles (degrees) ----------------------------------------------------------------------

/// Shortest signed difference from `current` to `target`, degrees, in (-180, 180].
[[nodiscard]] float DeltaAngle(float current, float target);
/// MoveTowards along the shortest way round, degrees; returns `target` as given when within
/// maxDelta of it. The result is not wrapped.
[[nodiscard]] float MoveTowardsAngle(float current, float target, float maxDelta);
/// Lerp along the shortest way round, degrees, t clamped to [0, 1]; the result is not wrapped.
[[nodiscard]] float LerpAngle(float a, float b, float t);

// ---- Rounding (exact halves go to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2) ---------

/// Nearest integer value as a float, halves to even; keeps the sign of zero (-0.5 -> -0).
/// Independent of the floating-point environment's rounding mode.
[[nodiscard]] float Round(float v);
/// Nearest int, halves to even; saturates at the int range, NaN gives 0.
[[nodiscard]] int RoundToInt(float v);
/// Largest int <= v; saturates at the int range, NaN gives 0.
[[nodiscard]] int FloorToInt(float v);
/// Smallest int >= v; saturates at the int range, NaN gives 0.
[[nodiscard]] int CeilToInt(float v);

// ---- Critically damped smoothing ------------------------------------------------------------
//
// One step of a critically damped spring from `current` towards `target`, using the rate kept in
// the caller's `currentVelocity` (units per second) and updating it. `smoothTime` (seconds, at
// least 0.0001) is roughly the time to reach the target; `maxSpeed` (units per second, negative
// treated as 0, NoSpeedLimit for none) caps the distance taken into account to
// maxSpeed * smoothTime. The step never passes the target: when it would pass it, or come within
// float noise of it (64 float epsilons relative to the target, where a float step could no longer
// make progress), it returns the target exactly and sets the velocity to 0, so an approach ends
// on the target in a finite number of steps. A deltaTime <= 0 (e.g. a time scale of 0) returns
// `current` and leaves the velocity untouched. Cost: a few multiplies, no exp, no allocation.

/// Smoothing step for a float.
[[nodiscard]] float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                               float maxSpeed, float deltaTime);
/// Smoothing step for an angle in degrees, along the shortest way round; result not wrapped.
[[nodiscard]] float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                    float maxSpeed, float deltaTime);
/// Smoothing step for a 2-D value: the change length is capped, and passing the target is
/// detected with a dot product, so a sideways velocity does not snap.
[[nodiscard]] glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& currentVelocity,
                                   float smoothTime, float maxSpeed, float deltaTime);
/// Smoothing step for a 3-D value, as the 2-D one.
[[nodiscard]] glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& currentVelocity,
                                   float smoothTime, float maxSpeed, float deltaTime);

// ---- Vectors --------------------------------------------------------------------------------

/// a + (b - a) * t with t clamped to [0, 1].
[[nodiscard]] glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, float t);
/// a + (b - a) * t with t clamped to [0, 1].
[[nodiscard]] glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t);
/// `current` moved straight towards `target` by at most `maxDistance`; lands exactly on target
/// and never passes it. A negative maxDistance moves away from target.
[[nodiscard]] glm::vec2 MoveTowards(glm::vec2 current, glm::vec2 target, float maxDistance);
/// As the 2-D MoveTowards.
[[nodiscard]] glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistance);
/// `v` shortened to at most `maxLength` (negative treated as 0), direction kept.
[[nodiscard]] glm::vec2 ClampMagnitude(glm::vec2 v, float maxLength);
/// `v` shortened to at most `maxLength` (negative treated as 0), direction kept.
[[nodiscard]] glm::vec3 ClampMagnitude(glm::vec3 v, float maxLength);
/// Unit vector along `v`, or (0, 0) when v is shorter than NearZeroLength (never NaN).
[[nodiscard]] glm::vec2 Normalized(glm::vec2 v);
/// Unit vector along `v`, or (0, 0, 0) when v is shorter than NearZeroLength (never NaN).
[[nodiscard]] glm::vec3 Normalized(glm::vec3 v);
/// Unsigned angle between two directions, degrees in [0, 180]; 0 when either is near zero.
[[nodiscard]] float Angle(glm::vec2 from, glm::vec2 to);
/// Unsigned angle between two directions, degrees in [0, 180]; 0 when either is near zero.
[[nodiscard]] float Angle(glm::vec3 from, glm::vec3 to);
/// Angle from `from` to `to`, degrees in [-180, 180], positive when turning counter-clockwise
/// seen from the tip of `axis` (about +y: forward +z towards right +x is positive).
[[nodiscard]] float SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis);
/// Component of `v` along `onNormal` (any length); zero when onNormal is near zero.
[[nodiscard]] glm::vec3 Project(glm::vec3 v, glm::vec3 onNormal);
/// `v` minus its component along `planeNormal` (any length); `v` when the normal is near zero.
[[nodiscard]] glm::vec3 ProjectOnPlane(glm::vec3 v, glm::vec3 planeNormal);

}  // namespace engine::math

#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Rotations as glm::quat, with the engine's conventions: y up, forward +z, right +x, angles in
/// degrees. Euler angles are (x = pitch, y = yaw, z = roll), applied z first, then x, then y
/// (q = qy * qx * qz): positive yaw turns forward towards right, positive pitch turns forward
/// downwards ((0, 0, 1) -> (0, -sin, cos)), positive roll turns right towards up.
///
/// Rules for the whole group: inputs need not be unit quaternions unless a function says so;
/// results are unit quaternions; a zero quaternion or zero axis gives the identity, never NaN.
namespace engine::math {

/// Rotation from Euler angles in degrees (x pitch, y yaw, z roll), applied z, then x, then y.
[[nodiscard]] glm::quat FromEuler(glm::vec3 degrees);
/// Euler angles in degrees of `q`, each in [0, 360), pitch from -90 to 90 (so 270 to 360 for
/// looking up); FromEuler of the result reproduces q. At pitch +-90 the roll is 0 and the yaw
/// carries the whole turn about the vertical.
[[nodiscard]] glm::vec3 ToEuler(glm::quat q);
/// Rotation of `degrees` about `axis` (any length; zero gives the identity), right-handed.
[[nodiscard]] glm::quat AngleAxis(float degrees, glm::vec3 axis);
/// Rotation whose forward (+z) points along `forward` and whose up lies in the plane of forward
/// and `up`. A (near) zero forward gives the identity; a forward parallel to up (or a zero up)
/// gives the shortest turn from +z to forward, so straight up is a pitch of -90 with yaw 0.
[[nodiscard]] glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0.f, 1.f, 0.f});
/// The rotated forward axis, q * (0, 0, 1); unit length for a unit q.
[[nodiscard]] glm::vec3 Forward(glm::quat q);
/// The rotated right axis, q * (1, 0, 0); unit length for a unit q.
[[nodiscard]] glm::vec3 Right(glm::quat q);
/// The rotated up axis, q * (0, 1, 0); unit length for a unit q.
[[nodiscard]] glm::vec3 Up(glm::quat q);
/// Smallest angle in degrees, in [0, 180], that turns a into b (q and -q are the same rotation).
[[nodiscard]] float Angle(glm::quat a, glm::quat b);
/// `from` turned towards `to` by at most `maxDegrees` along the shortest way; gives `to` once
/// within reach and `from` for maxDegrees <= 0.
[[nodiscard]] glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees);
/// Spherical interpolation along the shortest way, t clamped to [0, 1]; t = 0 gives a, t = 1 b.
[[nodiscard]] glm::quat Slerp(glm::quat a, glm::quat b, float t);
/// The opposite rotation, so Inverse(q) * q is the identity.
[[nodiscard]] glm::quat Inverse(glm::quat q);

}  // namespace engine::math

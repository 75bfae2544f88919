#include "engine/math/Rotation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::math {

namespace {

constexpr glm::vec3 WorldForward{0.f, 0.f, 1.f};
constexpr glm::vec3 WorldRight{1.f, 0.f, 0.f};
constexpr glm::vec3 WorldUp{0.f, 1.f, 0.f};
constexpr glm::quat Identity{1.f, 0.f, 0.f, 0.f};
constexpr double RadiansToDegrees = 57.295779513082320876798154814105;

// Below this squared length a quaternion or direction has no usable orientation.
constexpr float DegenerateLengthSquared = 1e-12f;
// Below this cos(pitch) the yaw and roll axes coincide (gimbal lock); computed in double, so the
// remaining error of dropping the roll is far below float precision.
constexpr double GimbalCosPitch = 1e-7;

glm::dquat NormalizedOrIdentity(glm::quat q) {
    const glm::dquat d(q.w, q.x, q.y, q.z);
    const double lengthSquared = glm::dot(d, d);
    if (!(lengthSquared > static_cast<double>(DegenerateLengthSquared))) {
        return {1.0, 0.0, 0.0, 0.0};
    }
    return d / std::sqrt(lengthSquared);
}

// `q` itself when it is already unit, so that endpoints come back bit for bit.
glm::quat UnitOrIdentity(glm::quat q) {
    const float lengthSquared = glm::dot(q, q);
    if (!(lengthSquared > DegenerateLengthSquared)) {
        return Identity;
    }
    return std::fabs(lengthSquared - 1.f) <= 4.f * std::numeric_limits<float>::epsilon() ? q
                                                                                         : glm::normalize(q);
}

glm::quat ToFloat(const glm::dquat& q) {
    return glm::normalize(glm::quat(static_cast<float>(q.w), static_cast<float>(q.x), static_cast<float>(q.y),
                                    static_cast<float>(q.z)));
}

// Degrees wrapped into [0, 360) after the conversion to float, which can round 359.99999999 up.
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) {
        wrapped += 360.0;
    }
    const float result = static_cast<float>(wrapped);
    return (result >= 360.f || result == 0.f) ? 0.f : result;
}

// Turn from +z to `direction` (unit) about the axis perpendicular to both.
glm::quat ShortestTurnFromForward(glm::vec3 direction) {
    const float cosAngle = glm::dot(WorldForward, direction);
    if (cosAngle < -1.f + 1e-6f) {
        return AngleAxis(180.f, WorldUp);  // straight back: turn about up, a pure yaw
    }
    const glm::vec3 axis = glm::cross(WorldForward, direction);
    // Half-angle form: (1 + cos, axis * sin) normalised is the rotation by the full angle.
    return glm::normalize(glm::quat(1.f + cosAngle, axis.x, axis.y, axis.z));
}

}  // namespace

glm::quat FromEuler(glm::vec3 degrees) {
    const glm::dvec3 radians = glm::radians(glm::dvec3(degrees));
    const glm::dquat yaw = glm::angleAxis(radians.y, glm::dvec3(0.0, 1.0, 0.0));
    const glm::dquat pitch = glm::angleAxis(radians.x, glm::dvec3(1.0, 0.0, 0.0));
    const glm::dquat roll = glm::angleAxis(radians.z, glm::dvec3(0.0, 0.0, 1.0));
    return ToFloat(yaw * pitch * roll);
}

glm::vec3 ToEuler(glm::quat q) {
    const glm::dquat n = NormalizedOrIdentity(q);
    const double w = n.w;
    const double x = n.x;
    const double y = n.y;
    const double z = n.z;
    // Entries of the rotation matrix R = Ry * Rx * Rz (row, column) that the angles come from:
    // m12 = -sin(pitch); (m02, m22) = cos(pitch) * (sin, cos)(yaw); (m10, m11) = cos(pitch) *
    // (sin, cos)(roll).
    const double m00 = 1.0 - 2.0 * (y * y + z * z);
    const double m02 = 2.0 * (x * z + w * y);
    const double m10 = 2.0 * (x * y + w * z);
    const double m11 = 1.0 - 2.0 * (x * x + z * z);
    const double m12 = 2.0 * (y * z - w * x);
    const double m20 = 2.0 * (x * z - w * y);
    const double m22 = 1.0 - 2.0 * (x * x + y * y);

    const double cosPitch = std::hypot(m02, m22);
    // atan2 rather than asin: accurate near +-90 and immune to |m12| drifting above 1.
    const double pitch = std::atan2(-m12, cosPitch);
    double yaw = 0.0;
    double roll = 0.0;
    if (cosPitch > GimbalCosPitch) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Gimbal lock: only yaw - roll (looking down) or yaw + roll (looking up) is defined; with
        // roll 0, (m00, -m20) = (cos, sin)(yaw) in both cases.
        yaw = std::atan2(-m20, m00);
    }
    return {WrapDegrees(pitch * RadiansToDegrees), WrapDegrees(yaw * RadiansToDegrees),
            WrapDegrees(roll * RadiansToDegrees)};
}

glm::quat AngleAxis(float degrees, glm::vec3 axis) {
    const float lengthSquared = glm::dot(axis, axis);
    if (!(lengthSquared > DegenerateLengthSquared)) {
        return Identity;
    }
    return glm::normalize(glm::angleAxis(glm::radians(degrees), axis / std::sqrt(lengthSquared)));
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    const float forwardLengthSquared = glm::dot(forward, forward);
    if (!(forwardLengthSquared > DegenerateLengthSquared)) {
        return Identity;
    }
    const glm::vec3 f = forward / std::sqrt(forwardLengthSquared);
    const float upLengthSquared = glm::dot(up, up);
    const glm::vec3 right = upLengthSquared > DegenerateLengthSquared
                                ? glm::cross(up / std::sqrt(upLengthSquared), f)
                                : glm::vec3(0.f);
    const float rightLengthSquared = glm::dot(right, right);
    if (!(rightLengthSquared > DegenerateLengthSquared)) {
        return ShortestTurnFromForward(f);
    }
    const glm::vec3 r = right / std::sqrt(rightLengthSquared);
    const glm::vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

glm::vec3 Forward(glm::quat q) {
    return q * WorldForward;
}

glm::vec3 Right(glm::quat q) {
    return q * WorldRight;
}

glm::vec3 Up(glm::quat q) {
    return q * WorldUp;
}

float Angle(glm::quat a, glm::quat b) {
    // The relative turn conj(a) * b; atan2 keeps small angles accurate and ignores the scale.
    const glm::dquat relative =
        glm::conjugate(glm::dquat(a.w, a.x, a.y, a.z)) * glm::dquat(b.w, b.x, b.y, b.z);
    const double sinHalf =
        std::sqrt(relative.x * relative.x + relative.y * relative.y + relative.z * relative.z);
    return static_cast<float>(2.0 * std::atan2(sinHalf, std::fabs(relative.w)) * RadiansToDegrees);
}

glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.f || maxDegrees >= angle) {
        return UnitOrIdentity(to);
    }
    if (!(maxDegrees > 0.f)) {
        return UnitOrIdentity(from);
    }
    return Slerp(from, to, maxDegrees / angle);
}

glm::quat Slerp(glm::quat a, glm::quat b, float t) {
    if (!(t > 0.f)) {
        return UnitOrIdentity(a);
    }
    if (t >= 1.f) {
        return UnitOrIdentity(b);
    }
    const glm::dquat from = NormalizedOrIdentity(a);
    glm::dquat to = NormalizedOrIdentity(b);
    double cosHalf = glm::dot(from, to);
    if (cosHalf < 0.0) {
        to = -to;  // the shorter of the two ways round
        cosHalf = -cosHalf;
    }
    const double sinHalf = std::sqrt(std::max(0.0, 1.0 - cosHalf * cosHalf));
    const double tt = t;
    if (sinHalf < 1e-9) {
        return ToFloat(from * (1.0 - tt) + to * tt);
    }
    const double halfAngle = std::atan2(sinHalf, cosHalf);
    const double fromWeight = std::sin((1.0 - tt) * halfAngle) / sinHalf;
    const double toWeight = std::sin(tt * halfAngle) / sinHalf;
    return ToFloat(from * fromWeight + to * toWeight);
}

glm::quat Inverse(glm::quat q) {
    return glm::conjugate(UnitOrIdentity(q));
}

}  // namespace engine::math

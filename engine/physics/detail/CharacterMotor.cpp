#include "engine/physics/detail/CharacterMotor.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace engine::detail {

namespace {

constexpr int MaxSlides = 4;
constexpr int MaxDepenetrations = 4;
constexpr float MinMotion = 1e-6f;           // metres: shorter motions are no motion
constexpr float MinStepGain = 1e-3f;         // metres a step must gain over sliding to be taken
constexpr float ContactGap = 1e-4f;          // metres a sweep stops short of its hit
constexpr float DepenetrationSlack = 1e-4f;  // metres pushed beyond the contact
constexpr float SideNormalY = 0.05f;         // |normal.y| below this is a side contact
constexpr float ProbeInset = 0.01f;          // metres a surface probe moves past a contact
constexpr float ProbeHeight = 0.05f;         // metres a surface probe starts above a contact
constexpr float StepTolerance = 1e-3f;       // metres a ledge may exceed the step offset

CollisionFlags Classify(glm::vec3 normal) {
    if (normal.y > SideNormalY) {
        return CollisionFlags::Below;
    }
    return normal.y < -SideNormalY ? CollisionFlags::Above : CollisionFlags::Sides;
}

}  // namespace

CollisionFlags CharacterMotor::Move(const ColliderBody& self, glm::vec3& center, glm::vec3 motion,
                                    const MotorSettings& settings) {
    QueryFilter filter;
    filter.layerMask = settings.layerMask;
    filter.ignore = &self;
    // Sweeping a capsule grown by the skin keeps the skin as a true distance from every surface,
    // whatever the angle of approach.
    const auto& capsule = static_cast<const btCapsuleShape&>(*self.shape);
    const btCapsuleShape shell(capsule.getRadius() + settings.skinWidth, 2.f * capsule.getHalfHeight());
    const Context context{shell, filter, settings};

    const glm::vec3 start = Depenetrate(self, center, filter);
    const float groundY = start.y - (capsule.getHalfHeight() + capsule.getRadius()) - settings.skinWidth;
    const Slide plain = SlideAlong(context, start, motion);

    // Blocked while walking on ground: try again from a step higher, then settle back down.
    const glm::vec3 horizontal{motion.x, 0.f, motion.z};
    const float horizontalLength = glm::length(horizontal);
    if (plain.blocked && settings.wasGrounded && settings.stepOffset > 0.f && motion.y <= 0.f &&
        horizontalLength > MinMotion) {
        SweepHit hit;
        bool met = false;
        const glm::vec3 raised = SweepStraight(context, start, {0.f, settings.stepOffset, 0.f}, hit, met);
        const float lift = raised.y - start.y;
        if (lift > MinMotion) {
            const Slide stepped = SlideAlong(context, raised, horizontal);
            const glm::vec3 drop{0.f, -(lift + std::max(0.f, -motion.y)), 0.f};
            const glm::vec3 landed = SweepStraight(context, stepped.center, drop, hit, met);
            const glm::vec3 forward = horizontal / horizontalLength;
            const float gained = glm::dot(landed - start, forward) - glm::dot(plain.center - start, forward);
            // Standing on what it landed on, no higher than a step: not leaning on a higher edge.
            const bool ledgeLowEnough = hit.point.y - groundY <= settings.stepOffset + StepTolerance;
            if (met && gained > MinStepGain && ledgeLowEnough &&
                SurfaceUnder(context, hit, landed).y >= settings.walkableNormalY) {
                center = landed;
                return stepped.flags | CollisionFlags::Below;
            }
        }
    }
    center = plain.center;
    return plain.flags;
}

glm::vec3 CharacterMotor::Depenetrate(const ColliderBody& self, glm::vec3 center, const QueryFilter& filter) {
    _probe.setCollisionShape(self.shape.get());
    for (int i = 0; i < MaxDepenetrations; ++i) {
        _probe.setWorldTransform(ToBullet(center, glm::quat{1.f, 0.f, 0.f, 0.f}));
        glm::vec3 min;
        glm::vec3 max;
        BulletScene::Bounds(_probe, min, max);
        _candidates.clear();
        _scene.Candidates(min, max, filter, _candidates);
        float deepest = 0.f;
        glm::vec3 outward{0.f};
        for (const ColliderBody* candidate : _candidates) {
            float depth = 0.f;
            glm::vec3 direction{0.f};
            if (_scene.Penetration(_probe, *candidate, depth, direction) && depth > deepest) {
                deepest = depth;
                outward = direction;
            }
        }
        if (deepest <= 0.f) {
            break;
        }
        // The deepest first: pushing out of all at once overshoots in corners.
        center += outward * (deepest + DepenetrationSlack);
    }
    return center;
}

CharacterMotor::Slide CharacterMotor::SlideAlong(const Context& context, glm::vec3 center, glm::vec3 motion) {
    Slide result{center};
    glm::vec3 rest = motion;
    for (int i = 0; i < MaxSlides; ++i) {
        const float length = glm::length(rest);
        if (length < MinMotion) {
            break;
        }
        const glm::vec3 direction = rest / length;
        SweepHit hit;
        if (!_scene.SweepTest(context.shell, result.center, result.center + rest, context.filter, hit)) {
            result.center += rest;
            break;
        }
        const float travel = std::max(0.f, hit.fraction * length - ContactGap);
        result.center += direction * travel;
        result.flags = result.flags | Classify(hit.normal);

        glm::vec3 left = direction * (length - travel);
        const bool walkable = hit.normal.y >= context.settings.walkableNormalY;
        if (!walkable && hit.normal.y > -SideNormalY) {
            // A wall, or a slope too steep to walk: slide along it as along a vertical wall, so
            // it is never climbed; what still presses into it slides down it.
            result.blocked = true;
            const glm::vec3 flat{hit.normal.x, 0.f, hit.normal.z};
            const float flatLength = glm::length(flat);
            if (flatLength > 1e-4f) {
                const glm::vec3 wall = flat / flatLength;
                left -= wall * glm::dot(left, wall);
            }
            const float into = glm::dot(left, hit.normal);
            if (into < 0.f) {
                left -= hit.normal * into;
            }
        } else {
            left -= hit.normal * glm::dot(left, hit.normal);
        }
        if (glm::dot(left, motion) <= 0.f) {
            break;  // never slide back against the intended motion: corners would jitter
        }
        rest = left;
    }
    return result;
}

glm::vec3 CharacterMotor::SweepStraight(const Context& context, glm::vec3 center, glm::vec3 motion,
                                        SweepHit& hit, bool& met) {
    const float length = glm::length(motion);
    met =
        length >= MinMotion && _scene.SweepTest(context.shell, center, center + motion, context.filter, hit);
    if (!met) {
        return length >= MinMotion ? center + motion : center;
    }
    return center + motion / length * std::max(0.f, hit.fraction * length - ContactGap);
}

glm::vec3 CharacterMotor::SurfaceUnder(const Context& context, const SweepHit& hit, glm::vec3 center) const {
    glm::vec3 outward = hit.point - center;
    outward.y = 0.f;
    const float outwardLength = glm::length(outward);
    if (outwardLength < 1e-4f) {
        return hit.normal;  // right below the capsule: the contact is the surface
    }
    const glm::vec3 from =
        hit.point + outward / outwardLength * ProbeInset + glm::vec3(0.f, ProbeHeight, 0.f);
    SweepHit surface;
    if (_scene.RayTest(from, from - glm::vec3(0.f, 2.f * ProbeHeight, 0.f), context.filter, 0.f, surface)) {
        return surface.normal;
    }
    return hit.normal;
}

}  // namespace engine::detail

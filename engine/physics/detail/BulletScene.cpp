/*
 * Keeps one body per collider in a Bullet collision world and answers queries against them. Insert
 * only queues a body; RayTest, SweepTest and Candidates first call JoinPending, which moves the
 * queue into the broadphase, then walk it with a callback that filters bodies. Penetration and
 * SphereOverlaps test one given body directly and need no broadphase. Rays and sweeps share
 * IsBetter, so near ties go to the lower id whatever order Bullet visits bodies in. The const
 * queries reuse mutable buffers, so two of them must not run at the same time.
 */
#include "engine/physics/detail/BulletScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace engine::detail {

namespace {

constexpr float TieDistance = 1e-5f;  // metres: hits this close count as equal

/// Spreads ids over 64 bits (a bijection), so sorting by it orders bodies far from their creation
/// order, the same way in every run.
std::uint64_t Scramble(std::uint64_t id) {
    // Each step can be undone: a right xor-shift leaves the top bits intact, and multiplying by an
    // odd number is invertible modulo 2^64. Distinct ids therefore get distinct keys, and the sort
    // in JoinPending has no ties.
    id ^= id >> 30;
    id *= 0xBF58476D1CE4E5B9ull;
    id ^= id >> 27;
    id *= 0x94D049BB133111EBull;
    id ^= id >> 31;
    return id;
}

// Requires the object's user pointer to hold its ColliderBody; the result is dereferenced without
// a check.
ColliderBody& BodyOf(const btCollisionObject& object) {
    return *static_cast<ColliderBody*>(object.getUserPointer());
}

ColliderBody& BodyOf(const btBroadphaseProxy& proxy) {
    return BodyOf(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
}

/// Takes `candidate` over `best` when it is nearer, or as near and created first.
bool IsBetter(float candidateDistance, std::uint64_t candidateId, float bestDistance,
              const ColliderBody* best) {
    // With a best at 2 m and id 7, a candidate at 2.000005 m with id 3 wins the tie below, while
    // one at 2.1 m loses whatever its id.
    if (best == nullptr || candidateDistance < bestDistance - TieDistance) {
        return true;
    }
    return candidateDistance <= bestDistance + TieDistance && candidateId < best->id;
}

/// Where a ray from `from` along unit `direction` first enters the body's shape, at most `maxT`
/// metres away; false when it misses or starts inside (or within `tolerance` of) the shape.
/// Exact for boxes, spheres and capsules, so rays do not depend on GJK tolerances or margins.
bool RayEnters(const ColliderBody& body, const btVector3& from, const btVector3& direction, float maxT,
               float tolerance, float& t, btVector3& normal) {
    const btTransform& pose = body.object.getWorldTransform();
    const btCollisionShape& shape = *body.object.getCollisionShape();
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            // Bullet keeps a box's half extents shrunk by the collision margin; this call adds the
            // margin back, giving the full box.
            const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            const btMatrix3x3& basis = pose.getBasis();
            // A vector times a matrix multiplies by the transpose, which for a rotation is the
            // inverse.
            const btVector3 origin = (from - pose.getOrigin()) * basis;  // into the box's frame
            const btVector3 local = direction * basis;
            // Slab test: the ray is in the box between its last entry into a slab and its first
            // exit from one. From x = -3 along +x towards a box of half extent 1 at the origin,
            // the x slab gives nearT = 2 and farT = 4, so the ray enters at 2 m through the -x
            // face.
            float enter = -BT_LARGE_FLOAT;
            float leave = BT_LARGE_FLOAT;
            btVector3 face(0.f, 0.f, 0.f);
            for (int axis = 0; axis < 3; ++axis) {
                if (std::abs(local[axis]) < 1e-12f) {
                    if (std::abs(origin[axis]) > half[axis]) {
                        return false;  // parallel to this slab and outside it
                    }
                    continue;
                }
                float nearT = (-half[axis] - origin[axis]) / local[axis];
                float farT = (half[axis] - origin[axis]) / local[axis];
                float side = -1.f;  // entering through the face on the negative side
                // A negative direction component meets the positive face first, so the two
                // distances and the face's sign swap.
                if (nearT > farT) {
                    std::swap(nearT, farT);
                    side = 1.f;
                }
                if (nearT > enter) {
                    enter = nearT;
                    face.setZero();
                    face[axis] = side;
                }
                leave = std::min(leave, farT);
                if (enter > leave) {
                    return false;
                }
            }
            // A ray that starts inside has a negative `enter` (from the centre of a box of half
            // extent 1 along an axis it is -1), as has a box behind the ray, so this one test
            // drops both.
            if (enter <= tolerance || enter > maxT) {
                return false;
            }
            t = enter;
            normal = basis * face;
            return true;
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            const float radius = static_cast<const btSphereShape&>(shape).getRadius();
            const btVector3 offset = from - pose.getOrigin();
            const float b = offset.dot(direction);
            const float c = offset.length2() - radius * radius;
            // The quadratic's leading factor is 1 because `direction` is a unit vector. From 3 m
            // away, straight at a sphere of radius 1, b = -3 and c = 8, so the discriminant is 1
            // and t = 3 - 1 = 2.
            const float discriminant = b * b - c;
            // c is at most 0 when the ray starts in or on the sphere; a negative discriminant
            // means its line passes by.
            if (c <= 0.f || discriminant < 0.f) {
                return false;
            }
            t = -b - std::sqrt(discriminant);
            if (t <= tolerance || t > maxT) {
                return false;
            }
            normal = (from + direction * t - pose.getOrigin()) / radius;
            return true;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            const float radius = capsule.getRadius();
            const btVector3 axis = pose.getBasis().getColumn(capsule.getUpAxis());
            // Bullet's half height leaves out the caps: `bottom` and `bottom + segment` are the
            // centres of the two cap spheres.
            const btVector3 bottom = pose.getOrigin() - axis * capsule.getHalfHeight();
            const btVector3 segment = axis * (2.f * capsule.getHalfHeight());
            const auto closestOnAxis = [&](const btVector3& point) {
                const float length2 = segment.length2();
                // A capsule of zero height has no axis to project on; the fallback of 0 treats it
                // as a sphere around `bottom` and avoids dividing by zero.
                const float along =
                    length2 > 0.f ? btClamped((point - bottom).dot(segment) / length2, 0.f, 1.f) : 0.f;
                return bottom + segment * along;
            };
            if ((from - closestOnAxis(from)).length2() <= radius * radius) {
                return false;  // starts inside
            }
            // The union's first entry is the earliest entry into the cylinder or either cap.
            float best = BT_LARGE_FLOAT;
            const btVector3 toOrigin = from - bottom;
            const float segment2 = segment.length2();
            const float alongRay = segment.dot(direction);
            const float alongOrigin = segment.dot(toOrigin);
            // Quadratic for the endless cylinder, scaled by segment2 to avoid a square root. With
            // a 2 m segment, radius 0.5 and a ray level with its middle from 3 m away, a = 4, b =
            // -12 and c = 35, so h = 4 and entry = (12 - 2) / 4 = 2.5. When the ray runs along the
            // axis, `a` is about 0 and only the caps can be entered.
            const float a = segment2 - alongRay * alongRay;
            if (a > 1e-12f) {
                const float b = segment2 * direction.dot(toOrigin) - alongOrigin * alongRay;
                const float c =
                    segment2 * toOrigin.length2() - alongOrigin * alongOrigin - radius * radius * segment2;
                const float h = b * b - a * c;
                if (h >= 0.f) {
                    const float entry = (-b - std::sqrt(h)) / a;
                    const float height = alongOrigin + entry * alongRay;
                    // `height` is also scaled: 0 at the bottom cap's centre and segment2 at the
                    // top one's. Outside that range the endless cylinder goes on but the capsule
                    // does not, so the entry is left to the caps.
                    if (entry > 0.f && height > 0.f && height < segment2) {
                        best = entry;
                    }
                }
            }
            // Whole spheres are tested, though half of each lies within the cylinder. That is
            // harmless: a ray from outside reaches the hidden half only after entering the capsule
            // elsewhere, and the minimum keeps that earlier entry.
            for (const btVector3& end : {bottom, bottom + segment}) {
                const btVector3 offset = from - end;
                const float b = offset.dot(direction);
                const float h = b * b - (offset.length2() - radius * radius);
                if (h >= 0.f) {
                    const float entry = -b - std::sqrt(h);
                    if (entry > 0.f) {
                        best = std::min(best, entry);
                    }
                }
            }
            if (best <= tolerance || best > maxT) {
                return false;
            }
            t = best;
            const btVector3 point = from + direction * t;
            // The nearest axis point gives the right normal on the side and on the caps alike, so
            // it does not matter which part was entered.
            normal = (point - closestOnAxis(point)) / radius;
            return true;
        }
        // Any other shape type is invisible to rays.
        default:
            return false;
    }
}

/// The nearest accepted body along a ray, straight from the broadphase: Bullet's per-shape ray
/// tests are iterative (GJK) and see a box's margin as rounded edges.
struct NearestRay final : btBroadphaseRayCallback {
    NearestRay(const QueryFilter& rayFilter, const btVector3& rayFrom, const btVector3& rayDirection,
               float rayLength, float tolerance)
        : filter(rayFilter),
          from(rayFrom),
          direction(rayDirection),
          length(rayLength),
          insideTolerance(tolerance) {
        // Bullet's tree walk reads these base fields to test node boxes, so they must be set
        // before rayTest. A zero component gets a huge inverse instead of a division by zero, and
        // m_lambda_max is in metres because the direction is a unit vector.
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] = direction[axis] == 0.f ? BT_LARGE_FLOAT : 1.f / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0.f ? 1u : 0u;
        }
        m_lambda_max = length;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        ColliderBody& body = BodyOf(*proxy);
        float t = 0.f;
        btVector3 normal;
        // Each body is tested over the full length, not just up to the best so far; otherwise a
        // slightly farther body with a lower id could never win a tie.
        if (filter.Accepts(body) && RayEnters(body, from, direction, length, insideTolerance, t, normal) &&
            IsBetter(t, body.id, bestDistance, best)) {
            // `bestDistance` keeps the smallest distance met, while `distance` belongs to the
            // chosen body. If id 4 at 2.000008 m replaces id 9 at 2 m, bestDistance stays 2;
            // otherwise a chain of near ties could drift farther away with each step.
            bestDistance = best == nullptr ? t : std::min(t, bestDistance);
            best = &body;
            distance = t;
            bestNormal = normal.normalized();
        }
        return true;
    }

    // Held by reference: the callback must not outlive the query call that passed the filter.
    const QueryFilter& filter;
    btVector3 from;
    btVector3 direction;
    float length;
    float insideTolerance;
    ColliderBody* best = nullptr;
    float bestDistance = 0.f;
    float distance = 0.f;
    btVector3 bestNormal{0.f, 0.f, 0.f};
};

// Receives the hits of one convex sweep and keeps the nearest that blocks the motion, with the tie
// rule rays use.
struct NearestSweep final : btCollisionWorld::ConvexResultCallback {
    NearestSweep(const QueryFilter& sweepFilter, glm::vec3 sweepDirection, float sweepLength)
        : filter(sweepFilter), direction(ToBullet(sweepDirection)), length(sweepLength) {}

    // Replaces Bullet's group and mask test, which would reject every body here because their
    // masks are empty.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(BodyOf(*proxy)); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        ColliderBody& body = BodyOf(*result.m_hitCollisionObject);
        // Bullet may report the normal in the hit body's own frame; the facing test below needs it
        // in world space.
        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                              : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                    result.m_hitNormalLocal;
        // A normal of no length cannot be normalized or tell which way the surface faces.
        // Returning the current fraction leaves the search range as it was.
        if (normal.fuzzyZero()) {
            return m_closestHitFraction;
        }
        normal.normalize();
        // Leaving or grazing a surface: not a block, or a touching shape could never slide off.
        if (normal.dot(direction) > -1e-3f) {
            return m_closestHitFraction;
        }
        // In metres, so TieDistance means the same for sweeps of any length.
        const float distance = result.m_hitFraction * length;
        if (IsBetter(distance, body.id, bestDistance, best)) {
            bestDistance = best == nullptr ? distance : std::min(distance, bestDistance);
            best = &body;
            fraction = result.m_hitFraction;
            bestNormal = normal;
            point = result.m_hitPointLocal;
        }
        // Bullet drops hits beyond this fraction, so it is kept a little past the best to let ties
        // through. For a 10 m sweep with its best at 5 m it is 0.500001.
        m_closestHitFraction = std::min(1.f, bestDistance / length + TieDistance / length);
        return m_closestHitFraction;
    }

    const QueryFilter& filter;
    btVector3 direction;
    float length;
    ColliderBody* best = nullptr;
    float bestDistance = 0.f;
    float fraction = 1.f;
    btVector3 bestNormal{0.f, 0.f, 0.f};
    btVector3 point{0.f, 0.f, 0.f};
};

// Keeps the most negative contact distance between the probe and one body. `deepest` starts at 0,
// so contacts that only touch or are still apart are not recorded.
struct DeepestContact final : btCollisionWorld::ContactResultCallback {
    explicit DeepestContact(const btCollisionObject& probeObject) : probe(probeObject) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const float distance = point.getDistance();
        if (distance < deepest) {
            deepest = distance;
            // The normal points from the second object towards the first.
            outward =
                first->getCollisionObject() == &probe ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        }
        return 0.f;
    }

    const btCollisionObject& probe;
    float deepest = 0.f;
    btVector3 outward{0.f, 0.f, 0.f};
};

// Called for each tree leaf whose box touches the query volume; appends the accepted bodies and
// leaves what `out` already holds.
struct LeafCollector final : btDbvt::ICollide {
    using btDbvt::ICollide::Process;
    LeafCollector(const QueryFilter& leafFilter, std::vector<ColliderBody*>& bodies)
        : filter(leafFilter), out(bodies) {}

    void Process(const btDbvtNode* leaf) override {
        ColliderBody& body = BodyOf(*static_cast<const btBroadphaseProxy*>(leaf->data));
        if (filter.Accepts(body)) {
            out.push_back(&body);
        }
    }

    const QueryFilter& filter;
    std::vector<ColliderBody*>& out;
};

}  // namespace

// The world keeps raw pointers to the other three, so it is built last; the member order also
// destroys it before them.
BulletScene::BulletScene()
    : _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _world(std::make_unique<btCollisionWorld>(_dispatcher.get(), _broadphase.get(), _configuration.get())) {
    // No pairs are ever kept (every mask is empty), so inserting and moving a proxy need not look
    // for any; and the broadphase's per-frame upkeep is never run, so still bodies cost nothing.
    _broadphase->m_deferedcollide = true;
    _stack.reserve(128);
}

// `_bodies` is destroyed before `_world`, whose destructor still visits the objects it holds, so
// each object has to leave it here. The owners and their transforms must still be alive.
BulletScene::~BulletScene() {
    for (auto& body : _bodies) {
        if (body->inBroadphase) {
            _world->removeCollisionObject(&body->object);
        }
        body->owner->GetTransform().RemoveWatcher(*body);
    }
}

ColliderBody& BulletScene::Create(Collider& owner) {
    auto body = std::make_unique<ColliderBody>(owner, *this);
    // The body's place in `_bodies`, which lets Destroy find it without a search. The vector may
    // move its pointers as it grows, but the body's own address stays the same.
    body->index = _bodies.size();
    owner.GetTransform().AddWatcher(*body);
    _bodies.push_back(std::move(body));
    return *_bodies.back();
}

void BulletScene::Destroy(ColliderBody& body) {
    // Clears the pending and moving lists and the broadphase, but not the changed list: a body out
    // of the world may still be marked there, and a stale entry would dangle.
    Remove(body);
    _changed.Remove(body);
    body.owner->GetTransform().RemoveWatcher(body);
    // The last body takes the freed slot.
    const std::size_t index = body.index;
    // Destroying index 0 of three moves body 2 to index 0. For the last body the swap does
    // nothing. `body` is freed by the pop and must not be used after it.
    std::swap(_bodies[index], _bodies.back());
    _bodies[index]->index = index;
    _bodies.pop_back();
}

void BulletScene::Insert(ColliderBody& body) {
    if (!body.inWorld) {
        body.inWorld = true;
        ++_inWorldCount;
        // Bullet is not told yet; a body removed again before the next query never reaches the
        // broadphase.
        _pending.Add(body);
        RefreshMoving(body);
    }
}

void BulletScene::Remove(ColliderBody& body) {
    if (!body.inWorld) {
        return;
    }
    body.inWorld = false;
    --_inWorldCount;
    _pending.Remove(body);
    if (body.inBroadphase) {
        _world->removeCollisionObject(&body.object);
        body.inBroadphase = false;
    }
    // Must follow the change to `inWorld`, which is what takes the body off the moving list.
    RefreshMoving(body);
}

void BulletScene::JoinPending() const {
    if (_pending.Empty()) {
        return;
    }
    // Empties the pending list into a buffer kept between calls, so its memory is reused.
    _pending.TakeAll(_joining);
    std::sort(_joining.begin(), _joining.end(),
              [](const ColliderBody* a, const ColliderBody* b) { return Scramble(a->id) < Scramble(b->id); });
    // Bullet computes each object's box from its current pose and shape as it is added, so a body
    // must have its shape by now.
    for (ColliderBody* body : _joining) {
        // An empty mask: the broadphase never pairs bodies; queries filter for themselves.
        _world->addCollisionObject(&body->object, btBroadphaseProxy::DefaultFilter, 0);
        body->inBroadphase = true;
    }
    // A batch as large as what was there before (a level loading) is worth a tree built top-down,
    // O(n log n), which queries walk faster than one grown by insertions. Rebuilding only then
    // costs at most twice the batches' own size over any run. Bullet finishes small groups
    // bottom-up at O(k^3): keep them tiny.
    constexpr int BottomUpLeaves = 8;
    btDbvt& tree = _broadphase->m_sets[0];
    // `m_leaves` already counts the new bodies: 100 joining 100 gives 200 leaves and a rebuild,
    // 100 joining 101 does not. Batches under 64 are never worth it.
    if (_joining.size() >= 64 && 2 * _joining.size() >= static_cast<std::size_t>(tree.m_leaves)) {
        tree.optimizeTopDown(BottomUpLeaves);
    }
    _joining.clear();
}

void BulletScene::SetPose(ColliderBody& body, glm::vec3 position, glm::quat rotation) {
    body.position = position;
    body.rotation = rotation;
    body.object.setWorldTransform(ToBullet(position, rotation));
    // A body still waiting needs no update: JoinPending takes its box from the pose it has then.
    if (body.inBroadphase) {
        _world->updateSingleAabb(&body.object);  // setWorldTransform alone leaves the broadphase stale
    }
}

void BulletScene::SetShape(ColliderBody& body, std::unique_ptr<btConvexInternalShape> shape) {
    body.object.setCollisionShape(shape.get());
    body.shape = std::move(shape);  // the old shape goes only after the object lets go of it
    if (body.inBroadphase) {
        _world->updateSingleAabb(&body.object);
    }
}

void BulletScene::TakeChanged(std::vector<ColliderBody*>& out) {
    _changed.TakeAll(out);
    // The list's order depends on past removals; sorting by id gives callers one fixed order. The
    // marks are already cleared, so a later change puts the body in the next batch.
    std::sort(out.begin(), out.end(),
              [](const ColliderBody* a, const ColliderBody* b) { return a->id < b->id; });
}

void BulletScene::RefreshMoving(ColliderBody& body) {
    // Works from the present state alone, and Add and Remove ignore repeats, so calling it more
    // often than needed does no harm.
    if (body.inWorld && !body.trigger && body.movingBody != nullptr) {
        _moving.Add(body);
    } else {
        _moving.Remove(body);
    }
}

bool BulletScene::RayTest(glm::vec3 from, glm::vec3 to, const QueryFilter& filter, float insideTolerance,
                          SweepHit& hit) const {
    const glm::vec3 delta = to - from;
    const float length = glm::length(delta);
    // Written as a negation so that a NaN length is refused too, before it is divided by. `hit` is
    // left untouched whenever the result is false.
    if (!(length > 0.f)) {
        return false;
    }
    JoinPending();
    NearestRay callback(filter, ToBullet(from), ToBullet(delta / length), length, insideTolerance);
    _broadphase->rayTest(ToBullet(from), ToBullet(to), callback);  // its traversal stack is kept
    if (callback.best == nullptr) {
        return false;
    }
    hit.body = callback.best;
    // The chosen body's own distance, not the smallest one met: 2.5 m along a 10 m ray gives 0.25
    // and a point a quarter of the way along `delta`.
    hit.fraction = callback.distance / length;
    hit.point = from + delta * hit.fraction;
    hit.normal = ToGlm(callback.bestNormal);
    return true;
}

bool BulletScene::SweepTest(const btConvexShape& shape, glm::vec3 from, glm::vec3 to,
                            const QueryFilter& filter, SweepHit& hit) const {
    const glm::vec3 delta = to - from;
    const float length = glm::length(delta);
    if (!(length > 0.f)) {
        return false;
    }
    JoinPending();
    NearestSweep callback(filter, delta / length, length);
    // glm's constructor takes w first, so this is the identity. The same rotation at both ends
    // makes the sweep a pure translation.
    const glm::quat upright{1.f, 0.f, 0.f, 0.f};
    _world->convexSweepTest(&shape, ToBullet(from, upright), ToBullet(to, upright), callback, 0.f);
    if (callback.best == nullptr) {
        return false;
    }
    hit.body = callback.best;
    hit.fraction = callback.fraction;
    hit.point = ToGlm(callback.point);
    hit.normal = ToGlm(callback.bestNormal);
    return true;
}

void BulletScene::Candidates(glm::vec3 min, glm::vec3 max, const QueryFilter& filter,
                             std::vector<ColliderBody*>& out) const {
    JoinPending();
    // Only boxes are compared, so a body found here may still miss the volume with its real shape;
    // callers needing certainty must test it further.
    LeafCollector collector(filter, out);
    const btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(min), ToBullet(max));
    // collideTV would allocate its own stack on every call; this one is kept.
    for (const btDbvt& set : _broadphase->m_sets) {
        set.collideTVNoStackAlloc(set.m_root, volume, _stack, collector);
    }
}

bool BulletScene::Penetration(const btCollisionObject& probe, const ColliderBody& body, float& depth,
                              glm::vec3& outward) const {
    DeepestContact callback(probe);
    // contactPairTest takes non-const objects, hence the casts. It looks at these two alone, so
    // neither has to be in the world.
    _world->contactPairTest(const_cast<btCollisionObject*>(&probe),
                            const_cast<btCollisionObject*>(&body.object), callback);
    // Bullet reports near misses too; only a negative distance is an overlap.
    constexpr float OverlapTolerance = 1e-5f;
    // A distance of -0.02 gives a depth of 0.02; one of -0.000005 counts as touching, and the
    // outputs are not written.
    if (!(callback.deepest < -OverlapTolerance)) {
        return false;
    }
    depth = -callback.deepest;
    outward = ToGlm(callback.outward);
    return true;
}

bool BulletScene::SphereOverlaps(glm::vec3 center, float radius, const ColliderBody& body) {
    constexpr float OverlapTolerance = 1e-5f;  // as in Penetration
    const btTransform& pose = body.object.getWorldTransform();
    const btCollisionShape& shape = *body.object.getCollisionShape();
    const btVector3 point = ToBullet(center);
    btVector3 closest;  // the point of the shape nearest the sphere's centre
    // For round shapes the body's own radius is added below, which reduces the test to the
    // distance from a point to a point or a segment.
    float reach = radius;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            const btVector3 local = (point - pose.getOrigin()) * pose.getBasis();
            btVector3 clamped = local;
            bool inside = true;
            for (int axis = 0; axis < 3; ++axis) {
                clamped[axis] = btClamped(local[axis], -half[axis], half[axis]);
                inside = inside && clamped[axis] == local[axis];
            }
            // Returns before the distance test, so a centre inside the box counts even when the
            // radius is zero.
            if (inside) {
                return true;  // the centre is in the box
            }
            closest = pose * clamped;
            break;
        }
        case SPHERE_SHAPE_PROXYTYPE:
            closest = pose.getOrigin();
            reach += static_cast<const btSphereShape&>(shape).getRadius();
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            const btVector3 axis = pose.getBasis().getColumn(capsule.getUpAxis());
            const float along = btClamped((point - pose.getOrigin()).dot(axis), -capsule.getHalfHeight(),
                                          capsule.getHalfHeight());
            closest = pose.getOrigin() + axis * along;
            reach += capsule.getRadius();
            break;
        }
        default:
            return false;
    }
    // The sign is checked first because squaring would turn a negative limit positive. Spheres of
    // radius 0.5 and 1 with centres 1.5 m apart have a limit of 1.49999 and do not overlap; at 1.4
    // m they do.
    const float limit = reach - OverlapTolerance;
    return limit > 0.f && (point - closest).length2() < limit * limit;
}

void BulletScene::Bounds(const btCollisionObject& object, glm::vec3& min, glm::vec3& max) {
    btVector3 low;
    btVector3 high;
    // Computed afresh from the object's shape and transform, so it also works for an object that
    // is not in the broadphase.
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    min = ToGlm(low);
    max = ToGlm(high);
}

}  // namespace engine::detail

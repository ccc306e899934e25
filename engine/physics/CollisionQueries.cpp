/*
 * Answers ray, sweep and overlap questions against the Bullet world, with QueryFilter deciding
 * which objects take part. A ray first gathers the objects whose bounding boxes it crosses, then
 * tests each one exactly and keeps the nearest hit, with a quick path for plain boxes. Sweeps and
 * overlaps go through Bullet's own tests, with callbacks that drop or rank contacts. Hits are
 * traced back to a Collider through the PhysicsProxy of the object that was met.
 */
#include "engine/physics/CollisionQueries.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/PhysicsProxy.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Layers.h"

namespace hc {
namespace {

// Motion this close to parallel with the surface is a slide, not a hit.
constexpr btScalar kGrazing = 1e-3f;

const btCollisionObject* objectOf(const btBroadphaseProxy* proxy) {
  return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

// The child index picks a collider only for a Body, whose colliders stand in the order of the
// compound's children. For other kinds, or an index out of range such as -1, the first collider is
// taken; with no colliders the result is null.
Collider* colliderOf(const btCollisionObject* object, int childIndex) {
  const PhysicsProxy* proxy = proxyOf(object);
  if (!proxy || proxy->colliders.empty()) return nullptr;
  const bool child = proxy->kind == PhysicsProxy::Kind::Body && childIndex >= 0 &&
                     childIndex < static_cast<int>(proxy->colliders.size());
  return proxy->colliders[child ? static_cast<std::size_t>(childIndex) : 0];
}

// Closest hit among the shapes that are not boxes, through Bullet.
struct RayCallback final : btCollisionWorld::ClosestRayResultCallback {
  using ClosestRayResultCallback::ClosestRayResultCallback;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool worldNormal) override {
    // For a compound, Bullet reports the child in the triangle index.
    childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(result, worldNormal);
  }
  int childIndex = -1;
};

// Collects the objects whose bounding boxes the ray crosses.
struct CandidateCallback final : btBroadphaseRayCallback {
  // Bullet's broadphase reads these three members while it walks the tree, so they must be filled
  // in before rayTest. A zero component gets a huge inverse in place of a division by zero, the
  // signs tell which side of a box the ray meets first on each axis, and m_lambda_max is the ray's
  // length.
  CandidateCallback(const btVector3& from, const btVector3& to, const QueryFilter& f) : filter(f) {
    const btVector3 direction = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = direction.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (filter.accepts(object)) candidates.push_back(object);
    return true;
  }
  const QueryFilter& filter;
  std::vector<const btCollisionObject*> candidates;
};

// Collects the objects whose bounding boxes overlap a box.
struct BoxCandidatesCallback final : btBroadphaseAabbCallback {
  BoxCandidatesCallback(const QueryFilter& f, std::vector<QueryCandidate>& o) : filter(f), out(o) {}
  bool process(const btBroadphaseProxy* proxy) override {
    const btCollisionObject* object = objectOf(proxy);
    if (filter.accepts(object)) out.push_back({object, proxy->m_aabbMin, proxy->m_aabbMax});
    return true;
  }
  const QueryFilter& filter;
  std::vector<QueryCandidate>& out;
};

// Most of the house is boxes, and the slab test is several times cheaper
// than Bullet's general convex ray cast. Returns the entry fraction along the
// ray (no hit from inside the box) and the entry face's normal.
bool rayBox(const btCollisionObject& object, const btBoxShape& box, const btVector3& from,
            const btVector3& to, btScalar& fraction, btVector3& normal) {
  const btTransform& placement = object.getWorldTransform();
  // In the box's own frame its faces line up with the axes. Turning and moving the ray keeps its
  // proportions, so a fraction found here holds in the world too.
  const btTransform toLocal = placement.inverse();
  const btVector3 start = toLocal * from;
  const btVector3 delta = toLocal * to - start;
  const btVector3 half = box.getHalfExtentsWithMargin();
  // The ray is inside the box where its spans between the three pairs of faces overlap. On x, with
  // half 1, start -3 and delta 8, it enters at (-1 + 3) / 8 = 0.25 and leaves at (1 + 3) / 8 =
  // 0.5.
  btScalar enter = 0, leave = 1;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    // Parallel to this pair of faces: a start outside them can never get in, and a start between
    // them leaves the other axes to decide. Skipping the rest avoids dividing by almost zero.
    if (std::abs(delta[i]) < SIMD_EPSILON) {
      if (std::abs(start[i]) > half[i]) return false;
      continue;
    }
    btScalar near = (-half[i] - start[i]) / delta[i];
    btScalar far = (half[i] - start[i]) / delta[i];
    if (near > far) std::swap(near, far);
    if (near > enter) {
      enter = near;
      axis = i;
    }
    leave = std::min(leave, far);
    // Leaving one pair of faces before entering another is a miss. As the range starts as 0 to 1,
    // this also drops boxes behind the start or past the end.
    if (enter > leave) return false;
  }
  if (axis < 0) return false;  // starts inside
  btVector3 local(0, 0, 0);
  // The entry face looks against the motion: moving towards +x, the ray comes in through the -x
  // face.
  local[axis] = delta[axis] > 0 ? -1 : 1;
  fraction = enter;
  normal = placement.getBasis() * local;
  return true;
}

struct SweepCallback final : btCollisionWorld::ClosestConvexResultCallback {
  SweepCallback(const btVector3& from, const btVector3& to, const QueryFilter& f)
      : ClosestConvexResultCallback(from, to), filter(f), motion(to - from) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.accepts(objectOf(proxy));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool worldNormal) override {
    const btVector3 normal =
        worldNormal
            ? result.m_hitNormalLocal
            : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // Returning the closest fraction so far leaves the best hit as it was. Without this, a capsule
    // touching a wall would be held by it even when moving along it. For a motion of length 0.2, a
    // hit counts only if its dot product is -0.0002 or less.
    if (normal.dot(motion) > -kGrazing * motion.length()) return m_closestHitFraction;
    childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestConvexResultCallback::addSingleResult(result, worldNormal);
  }
  const QueryFilter& filter;
  btVector3 motion;
  int childIndex = -1;
};

// Keeps the deepest penetrating contact point, as the move out of it.
struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
  OverlapCallback(const btCollisionObject& p, const QueryFilter& f) : probe(p), filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.accepts(objectOf(proxy));
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Bullet gives a negative distance for penetration, so depth is positive only for a real
    // overlap. As `deepest` starts at 0, contacts that merely touch or are still apart are passed
    // over.
    const btScalar depth = -point.getDistance();
    if (depth <= deepest) return 0;
    deepest = depth;
    // Bullet's normal points from the second object towards the first.
    const bool probeFirst = first->getCollisionObject() == &probe;
    // The way must lead the probe out, so the normal is turned round when the probe is the second
    // object. At depth 0.05 and normal (0, 1, 0), that gives (0, 0.05, 0) for a probe that is
    // first and (0, -0.05, 0) for one that is second.
    way = (probeFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB) * depth;
    return 0;
  }
  const btCollisionObject& probe;
  const QueryFilter& filter;
  btScalar deepest = 0;
  btVector3 way{0, 0, 0};
};

}  // namespace

bool QueryFilter::accepts(const btCollisionObject* object) const {
  const PhysicsProxy* proxy = proxyOf(object);
  // The object's own layer, so a layer change counts before the next step.
  return proxy && proxy->kind != PhysicsProxy::Kind::Trigger && proxy->object != ignore &&
         (layerMask & Layers::mask(proxy->object->layer())) != 0;
}

std::optional<QueryHit> CollisionQueries::ray(const btVector3& from, const btVector3& to,
                                              const QueryFilter& filter) const {
  CandidateCallback candidates(from, to, filter);
  world_.getBroadphase()->rayTest(from, to, candidates);
  std::optional<QueryHit> best;
  // Candidates come in no useful order, and crossing a bounding box does not mean meeting the
  // shape, so each one is tested.
  for (const btCollisionObject* object : candidates.candidates) {
    std::optional<QueryHit> hit = rayAgainst(*object, from, to);
    if (hit && (!best || hit->fraction < best->fraction)) best = hit;
  }
  return best;
}

void CollisionQueries::overlapping(const btVector3& min, const btVector3& max,
                                   const QueryFilter& filter,
                                   std::vector<QueryCandidate>& out) const {
  // Found objects are added after whatever `out` already holds; it is not cleared here.
  BoxCandidatesCallback callback(filter, out);
  world_.getBroadphase()->aabbTest(min, max, callback);
}

// No filter is applied here: the caller has already chosen the object. Both paths measure the
// fraction along the same from-to segment, so their hits can be compared.
std::optional<QueryHit> CollisionQueries::rayAgainst(const btCollisionObject& object,
                                                     const btVector3& from,
                                                     const btVector3& to) const {
  const btCollisionShape* shape = object.getCollisionShape();
  if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
    btScalar fraction;
    btVector3 normal;
    if (!rayBox(object, *static_cast<const btBoxShape*>(shape), from, to, fraction, normal))
      return std::nullopt;
    return QueryHit{from.lerp(to, fraction), normal, fraction, &object, colliderOf(&object, -1)};
  }
  RayCallback other(from, to);
  btCollisionWorld::rayTestSingle(
      btTransform(btQuaternion::getIdentity(), from), btTransform(btQuaternion::getIdentity(), to),
      const_cast<btCollisionObject*>(&object), shape, object.getWorldTransform(), other);
  if (!other.hasHit()) return std::nullopt;
  return QueryHit{other.m_hitPointWorld, other.m_hitNormalWorld.normalized(),
                  other.m_closestHitFraction, &object, colliderOf(&object, other.childIndex)};
}

std::optional<QueryHit> CollisionQueries::sweep(const btConvexShape& shape, const btVector3& from,
                                                const btVector3& to,
                                                const QueryFilter& filter) const {
  // Too short a sweep has no usable direction and counts as meeting nothing.
  if ((to - from).length2() < SIMD_EPSILON) return std::nullopt;
  SweepCallback callback(from, to, filter);
  const btQuaternion upright = btQuaternion::getIdentity();
  // Both ends have the same rotation, so the shape moves without turning.
  world_.convexSweepTest(&shape, btTransform(upright, from), btTransform(upright, to), callback);
  if (!callback.hasHit()) return std::nullopt;
  return QueryHit{callback.m_hitPointWorld, callback.m_hitNormalWorld.normalized(),
                  callback.m_closestHitFraction, callback.m_hitCollisionObject,
                  colliderOf(callback.m_hitCollisionObject, callback.childIndex)};
}

std::optional<btVector3> CollisionQueries::deepestOverlap(const btConvexShape& shape,
                                                          const btVector3& position,
                                                          const QueryFilter& filter) const {
  // The probe exists only for this test and is never added to the world.
  btCollisionObject probe;
  probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), position));
  OverlapCallback callback(probe, filter);
  world_.contactTest(&probe, callback);
  // The move clears the deepest contact only and may leave or cause other overlaps, which is why
  // CapsuleMover::pushOut asks again after each push.
  if (callback.deepest <= 0) return std::nullopt;
  return callback.way;
}

}  // namespace hc

#include "engine/physics/CollisionQueries.h"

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

Collider* colliderOf(const btCollisionObject* object, int childIndex) {
  const PhysicsProxy* proxy = proxyOf(object);
  if (!proxy || proxy->colliders.empty()) return nullptr;
  const bool child = proxy->kind == PhysicsProxy::Kind::Body && childIndex >= 0 &&
                     childIndex < static_cast<int>(proxy->colliders.size());
  return proxy->colliders[child ? static_cast<std::size_t>(childIndex) : 0];
}

struct RayCallback final : btCollisionWorld::ClosestRayResultCallback {
  RayCallback(const btVector3& from, const btVector3& to, const QueryFilter& f)
      : ClosestRayResultCallback(from, to), filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.accepts(objectOf(proxy));
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool worldNormal) override {
    // For a compound, Bullet reports the child in the triangle index.
    childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(result, worldNormal);
  }
  const QueryFilter& filter;
  int childIndex = -1;
};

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
    if (normal.dot(motion) > -kGrazing * motion.length()) return m_closestHitFraction;
    childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestConvexResultCallback::addSingleResult(result, worldNormal);
  }
  const QueryFilter& filter;
  btVector3 motion;
  int childIndex = -1;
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
  RayCallback callback(from, to, filter);
  world_.rayTest(from, to, callback);
  if (!callback.hasHit()) return std::nullopt;
  return QueryHit{callback.m_hitPointWorld, callback.m_hitNormalWorld.normalized(),
                  callback.m_closestHitFraction, callback.m_collisionObject,
                  colliderOf(callback.m_collisionObject, callback.childIndex)};
}

std::optional<QueryHit> CollisionQueries::sweep(const btConvexShape& shape, const btVector3& from,
                                                const btVector3& to,
                                                const QueryFilter& filter) const {
  if ((to - from).length2() < SIMD_EPSILON) return std::nullopt;
  SweepCallback callback(from, to, filter);
  const btQuaternion upright = btQuaternion::getIdentity();
  world_.convexSweepTest(&shape, btTransform(upright, from), btTransform(upright, to), callback);
  if (!callback.hasHit()) return std::nullopt;
  return QueryHit{callback.m_hitPointWorld, callback.m_hitNormalWorld.normalized(),
                  callback.m_closestHitFraction, callback.m_hitCollisionObject,
                  colliderOf(callback.m_hitCollisionObject, callback.childIndex)};
}

}  // namespace hc

/*
 * Answers Bullet when two bounding boxes begin to overlap. A refused pair never reaches the pair
 * cache, so neither the narrow phase nor the trigger scan sees it.
 */
#include "engine/physics/PairFilter.h"

#include "engine/physics/PhysicsProxy.h"

namespace hc {

const PhysicsProxy* proxyOf(const btCollisionObject* object) {
  return static_cast<const PhysicsProxy*>(object->getUserPointer());
}

namespace {
bool isDynamic(const btCollisionObject* o) {
  return !o->isStaticOrKinematicObject();
}
}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
      !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
    return false;
  const auto* objectA = static_cast<const btCollisionObject*>(a->m_clientObject);
  const auto* objectB = static_cast<const btCollisionObject*>(b->m_clientObject);
  const PhysicsProxy* proxyA = proxyOf(objectA);
  const PhysicsProxy* proxyB = proxyOf(objectB);
  // Colliders of one game object never pair with each other, even when they are separate Bullet
  // objects.
  if (!proxyA || !proxyB || proxyA->object == proxyB->object) return false;
  if (!layers_.collides(proxyA->layer, proxyB->layer)) return false;
  const bool trigger =
      proxyA->kind == PhysicsProxy::Kind::Trigger || proxyB->kind == PhysicsProxy::Kind::Trigger;
  // Triggers skip the dynamic test, so a kinematic body can still enter a static trigger.
  return trigger || isDynamic(objectA) || isDynamic(objectB);
}

}  // namespace hc

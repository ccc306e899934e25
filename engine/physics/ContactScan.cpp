#include "engine/physics/ContactScan.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>

#include "engine/physics/PhysicsProxy.h"

namespace hc {
namespace {

// Resting contacts hover around zero; this much gap still counts as touching.
constexpr btScalar kTouchingGap = 0.01f;

bool anyPointWithin(const btPersistentManifold& manifold, btScalar gap) {
  for (int i = 0; i < manifold.getNumContacts(); ++i)
    if (manifold.getContactPoint(i).getDistance() < gap) return true;
  return false;
}

void addOnce(std::vector<IdentityPair>& pairs, Component* a, Component* b) {
  const bool known = std::any_of(pairs.begin(), pairs.end(), [&](const IdentityPair& p) {
    return (p.a == a && p.b == b) || (p.a == b && p.b == a);
  });
  if (!known) pairs.push_back({a, b});
}

}  // namespace

bool ContactScan::penetrating(btBroadphasePair& pair) {
  if (!pair.m_algorithm) return false;
  manifolds_.resize(0);
  pair.m_algorithm->getAllContactManifolds(manifolds_);
  for (int i = 0; i < manifolds_.size(); ++i)
    if (anyPointWithin(*manifolds_[i], 0)) return true;
  return false;
}

std::vector<IdentityPair> ContactScan::triggerOverlaps(
    const std::vector<btCollisionObject*>& triggers) {
  std::vector<IdentityPair> out;
  btOverlappingPairCache& cache = *world_.getPairCache();
  for (btCollisionObject* trigger : triggers) {
    const btGhostObject* ghost = btGhostObject::upcast(trigger);
    Component* inside = proxyOf(trigger)->identity;
    for (int i = 0; i < ghost->getNumOverlappingObjects(); ++i) {
      btCollisionObject* other = const_cast<btCollisionObject*>(ghost->getOverlappingObject(i));
      btBroadphasePair* pair =
          cache.findPair(trigger->getBroadphaseHandle(), other->getBroadphaseHandle());
      if (pair && penetrating(*pair)) addOnce(out, inside, proxyOf(other)->identity);
    }
  }
  return out;
}

std::vector<IdentityPair> ContactScan::solidContacts() {
  std::vector<IdentityPair> out;
  btDispatcher& dispatcher = *world_.getDispatcher();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    if (!m.getBody0()->hasContactResponse() || !m.getBody1()->hasContactResponse()) continue;
    if (anyPointWithin(m, kTouchingGap))
      addOnce(out, proxyOf(m.getBody0())->identity, proxyOf(m.getBody1())->identity);
  }
  return out;
}

}  // namespace hc

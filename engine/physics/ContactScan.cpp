/*
 * Reads what Bullet's last collision pass left behind and reduces it to pairs of physics
 * identities. Trigger overlaps come from each ghost's candidate list, confirmed against the narrow
 * phase, while solid contacts come from the dispatcher's manifolds. Both go through a PairSet,
 * whose vector keeps the order and whose hash set rejects repeats, so every change must touch
 * both. The returned lists are references into the scan and are overwritten by the next call of
 * the same method.
 */
#include "engine/physics/ContactScan.h"

#include <functional>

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

}  // namespace

PairKey keyOf(const IdentityPair& pair) {
  const Component* a = pair.a;
  const Component* b = pair.b;
  // std::less orders unrelated pointers consistently, which a bare < does not promise.
  return std::less<const Component*>()(a, b) ? PairKey{a, b} : PairKey{b, a};
}

std::size_t PairKeyHash::operator()(const PairKey& key) const {
  const std::size_t low = std::hash<const Component*>()(key.low);
  return low ^
         (std::hash<const Component*>()(key.high) + 0x9e3779b97f4a7c15u + (low << 6) + (low >> 2));
}

void PairSet::clear() {
  if (pairs.empty()) return;  // clearing even an empty hash set wipes its buckets
  pairs.clear();
  keys.clear();
}

void PairSet::swap(PairSet& other) {
  pairs.swap(other.pairs);
  keys.swap(other.keys);
}

void PairSet::add(const IdentityPair& pair) {
  // The first orientation wins: after {A, B}, adding {B, A} changes nothing.
  if (keys.insert(keyOf(pair)).second) pairs.push_back(pair);
}

void PairSet::assign(const std::vector<IdentityPair>& found) {
  // Clears first, so `found` must not be this set's own `pairs`.
  clear();
  for (const IdentityPair& p : found) add(p);
}

void PairSet::forget(const Component* identity) {
  std::erase_if(pairs, [&](const IdentityPair& p) { return p.a == identity || p.b == identity; });
  std::erase_if(keys, [&](const PairKey& k) { return k.low == identity || k.high == identity; });
}

bool ContactScan::penetrating(btBroadphasePair& pair) {
  // Without an algorithm the narrow phase has produced no contacts for this pair.
  if (!pair.m_algorithm) return false;
  manifolds_.resize(0);
  pair.m_algorithm->getAllContactManifolds(manifolds_);
  for (int i = 0; i < manifolds_.size(); ++i)
    if (anyPointWithin(*manifolds_[i], 0)) return true;
  return false;
}

const std::vector<IdentityPair>& ContactScan::triggerOverlaps(
    const std::vector<btCollisionObject*>& triggers) {
  overlaps_.clear();
  btOverlappingPairCache& cache = *world_.getPairCache();
  for (btCollisionObject* trigger : triggers) {
    const btGhostObject* ghost = btGhostObject::upcast(trigger);
    Component* inside = proxyOf(trigger)->identity;
    for (int i = 0; i < ghost->getNumOverlappingObjects(); ++i) {
      btCollisionObject* other = const_cast<btCollisionObject*>(ghost->getOverlappingObject(i));
      btBroadphasePair* pair =
          cache.findPair(trigger->getBroadphaseHandle(), other->getBroadphaseHandle());
      // A candidate may have no cached pair, for instance when the pair filter refused it.
      if (pair && penetrating(*pair)) overlaps_.add({inside, proxyOf(other)->identity});
    }
  }
  return overlaps_.pairs;
}

const std::vector<IdentityPair>& ContactScan::solidContacts() {
  contacts_.clear();
  btDispatcher& dispatcher = *world_.getDispatcher();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    // Triggers are built without contact response, so this keeps them out of the solid list.
    if (!m.getBody0()->hasContactResponse() || !m.getBody1()->hasContactResponse()) continue;
    if (anyPointWithin(m, kTouchingGap))
      contacts_.add({proxyOf(m.getBody0())->identity, proxyOf(m.getBody1())->identity});
  }
  return contacts_.pairs;
}

}  // namespace hc

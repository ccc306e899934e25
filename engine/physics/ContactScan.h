#pragma once

#include <cstddef>
#include <unordered_set>
#include <vector>

#include <btBulletCollisionCommon.h>

namespace hc {

class Component;

// Two physics identities (see PhysicsProxy::identity) in contact; for a
// trigger overlap the trigger collider comes first.
struct IdentityPair {
  Component* a = nullptr;
  Component* b = nullptr;
};

// The same two identities in either order.
struct PairKey {
  const Component* low = nullptr;
  const Component* high = nullptr;
  bool operator==(const PairKey&) const = default;
};
PairKey keyOf(const IdentityPair& pair);
struct PairKeyHash {
  std::size_t operator()(const PairKey& key) const;
};

// Pairs in the order first found, each once whichever way round it comes.
struct PairSet {
  std::vector<IdentityPair> pairs;
  std::unordered_set<PairKey, PairKeyHash> keys;

  void clear();
  void add(const IdentityPair& pair);
  void assign(const std::vector<IdentityPair>& found);
  void swap(PairSet& other);
  bool contains(const IdentityPair& pair) const { return keys.count(keyOf(pair)) != 0; }
  void forget(const Component* identity);
};

// What the last step's narrow phase found, read from Bullet's pair cache and
// contact manifolds. The lists are kept from step to step for their storage.
class ContactScan {
 public:
  explicit ContactScan(btCollisionWorld& world) : world_(world) {}

  // A trigger's own list holds every candidate whose bounding box overlaps it;
  // only those with a penetrating contact point are inside.
  const std::vector<IdentityPair>& triggerOverlaps(const std::vector<btCollisionObject*>& triggers);
  // Solid pairs with a contact point at (or within a hair of) touching.
  const std::vector<IdentityPair>& solidContacts();

 private:
  bool penetrating(btBroadphasePair& pair);

  btCollisionWorld& world_;
  btManifoldArray manifolds_;
  PairSet overlaps_;
  PairSet contacts_;
};

}  // namespace hc

#pragma once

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

// What the last step's narrow phase found, read from Bullet's pair cache and
// contact manifolds.
class ContactScan {
 public:
  explicit ContactScan(btCollisionWorld& world) : world_(world) {}

  // A trigger's own list holds every candidate whose bounding box overlaps it;
  // only those with a penetrating contact point are inside.
  std::vector<IdentityPair> triggerOverlaps(const std::vector<btCollisionObject*>& triggers);
  // Solid pairs with a contact point at (or within a hair of) touching.
  std::vector<IdentityPair> solidContacts();

 private:
  bool penetrating(btBroadphasePair& pair);

  btCollisionWorld& world_;
  btManifoldArray manifolds_;
};

}  // namespace hc

#include "engine/physics/BulletContext.h"

namespace hc {

BulletContext::BulletContext(const LayerMatrix& layers) : filter(layers) {
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &boxPairs);
  btOverlappingPairCache* pairs = broadphase.getOverlappingPairCache();
  pairs->setOverlapFilterCallback(&filter);
  pairs->setInternalGhostPairCallback(&ghostPairs);
  world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
  // Most of a house never moves: bounding boxes are refreshed for active
  // objects, and for static ones when they are moved.
  world.setForceUpdateAllAabbs(false);
}

}  // namespace hc

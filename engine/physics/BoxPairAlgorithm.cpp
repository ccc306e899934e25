/*
 * Hands Bullet's box test the box of smaller volume first. CreateFunc compares the volumes once,
 * when the pair's algorithm is created, and `swapped_` records whether the order was changed.
 * processCollision then repeats the same exchange on each call, for the bodies and the result
 * alike, and puts the result back in the caller's order afterwards.
 */
#include "engine/physics/BoxPairAlgorithm.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

namespace hc {
namespace {

btScalar volume(const btCollisionObjectWrapper* body) {
  const btVector3 half =
      static_cast<const btBoxShape*>(body->getCollisionShape())->getHalfExtentsWithMargin();
  // An eighth of the full volume, which is enough for comparing two boxes.
  return half.x() * half.y() * half.z();
}

}  // namespace

BoxPairAlgorithm::BoxPairAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                   const btCollisionObjectWrapper* first,
                                   const btCollisionObjectWrapper* second, bool swapped)
    : btBoxBoxCollisionAlgorithm(nullptr, info, first, second), swapped_(swapped) {}

void BoxPairAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                        const btCollisionObjectWrapper* body1,
                                        const btDispatcherInfo& info, btManifoldResult* result) {
  if (!swapped_) {
    btBoxBoxCollisionAlgorithm::processCollision(body0, body1, info, result);
    return;
  }
  // The result's order must match the manifold's.
  result->setBody0Wrap(body1);
  result->setBody1Wrap(body0);
  btBoxBoxCollisionAlgorithm::processCollision(body1, body0, info, result);
  result->setBody0Wrap(body0);
  result->setBody1Wrap(body1);
}

btCollisionAlgorithm* BoxPairAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
  // The dispatcher supplies the memory and takes it back later, so the object is built in place.
  void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(BoxPairAlgorithm));
  // Boxes of equal volume keep the order they came in.
  const bool swap = volume(body0) > volume(body1);
  return new (memory) BoxPairAlgorithm(info, swap ? body1 : body0, swap ? body0 : body1, swap);
}

}  // namespace hc

#pragma once

#include <BulletCollision/CollisionDispatch/btBoxBoxCollisionAlgorithm.h>

namespace hc {

// Box against box with the smaller box first. Bullet clips the second box's
// face against the first's and keeps only the corners already touching, so
// with a floor first a crate sliding on it flickers between four contacts and
// two and tips over its edge; with the crate first its whole face rests.
class BoxPairAlgorithm final : public btBoxBoxCollisionAlgorithm {
 public:
  BoxPairAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                   const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                   bool swapped);

  void processCollision(const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, const btDispatcherInfo& info,
                        btManifoldResult* result) override;

  struct CreateFunc final : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override;
  };

 private:
  bool swapped_;  // the manifold has the pair the other way round
};

}  // namespace hc

#pragma once

#include <btBulletCollisionCommon.h>

#include "engine/physics/LayerMatrix.h"

namespace hc {

// Decides which Bullet objects may form a pair: their kinds must want each
// other, their layers must collide, and a solid pair needs a moving
// (dynamic) body on one side, so kinematic and static things do not report
// contacts against each other.
class PairFilter final : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const LayerMatrix& layers) : layers_(layers) {}
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

 private:
  const LayerMatrix& layers_;
};

}  // namespace hc

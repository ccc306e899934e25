#pragma once

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/BoxPairAlgorithm.h"
#include "engine/physics/PairFilter.h"

namespace hc {

// The Bullet world and the parts it is made of, declared in the order they
// must be built (and torn down in reverse).
struct BulletContext {
  explicit BulletContext(const LayerMatrix& layers);

  btDefaultCollisionConfiguration configuration;
  BoxPairAlgorithm::CreateFunc boxPairs;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  btGhostPairCallback ghostPairs;  // keeps each trigger's candidate list
  PairFilter filter;
};

}  // namespace hc

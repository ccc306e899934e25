#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/runtime/Geometry.h"

namespace hc {

class Component;

// Where solid things that agents must walk around while they are there (a
// closed door leaf, a cupboard pushed into a corridor) report themselves.
// Navigation provides it as a service and physics colliders call it, so
// neither needs the other.
class NavObstacles {
 public:
  virtual ~NavObstacles() = default;
  // `shape` is in world space; the obstacle is a box turned with the
  // heading of `rotation`. Adding again for the same owner replaces it.
  virtual void addObstacle(const Component& owner, const TriangleMesh& shape,
                           const glm::quat& rotation) = 0;
  virtual void removeObstacle(const Component& owner) = 0;
};

}  // namespace hc

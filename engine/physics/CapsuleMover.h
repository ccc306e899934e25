#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/physics/CollisionQueries.h"

namespace hc {

struct MoverSettings {
  float radius = 0.5f;
  float height = 2.0f;  // full length of the capsule
  float stepOffset = 0.3f;
  float slopeLimitDegrees = 45.0f;
  float skinWidth = 0.02f;  // gap kept to what it stands on or leans against
};

struct MoveResult {
  glm::vec3 center;
  bool grounded = false;
};

// Collide-and-slide for an upright capsule, on Bullet convex sweeps. A move is
// three passes: lift by the step height (and any upward part of the move),
// slide across (up to three times along walls), then drop back down onto the
// ground. A ledge lower than the step height is climbed, a higher one is a
// wall; ground steeper than the slope limit is not climbed.
class CapsuleMover {
 public:
  CapsuleMover(const CollisionQueries& queries, const MoverSettings& settings,
               const QueryFilter& filter);
  ~CapsuleMover();

  MoveResult move(const glm::vec3& center, const glm::vec3& displacement, bool wasGrounded) const;

 private:
  struct Sweep {
    btVector3 position;
    std::optional<QueryHit> hit;
  };
  Sweep sweep(const btVector3& from, const btVector3& motion) const;
  btVector3 slideAcross(const btVector3& from, const btVector3& motion) const;
  bool walkable(const btVector3& normal) const { return normal.y() >= minGroundNormalY_; }
  bool standable(const QueryHit& hit) const;
  bool groundBelow(const btVector3& center) const;

  const CollisionQueries& queries_;
  MoverSettings settings_;
  QueryFilter filter_;
  std::unique_ptr<btConvexShape> capsule_;
  float minGroundNormalY_;
};

}  // namespace hc

#pragma once

#include <memory>
#include <optional>
#include <vector>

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

// A collider the move across ran into, and the part of the move that went
// into it (horizontal, pointing into the collider).
struct MoverBump {
  Collider* collider = nullptr;
  glm::vec3 push{0.0f};
};

struct MoveResult {
  glm::vec3 center{0.0f};
  bool grounded = false;
  std::vector<MoverBump> bumps;
};

// Collide-and-slide for an upright capsule, on Bullet convex sweeps. A move
// goes in pieces of at most 0.2 m across, each:
//   push out of anything it overlaps (a door closed on it, a spawn point in a
//   wall) -> lift by the step height (when on the ground) and any upward part
//   of the move -> slide across, up to three times along walls -> drop back
//   down, also a step further when it was on the ground, so it follows stairs
//   down -> on ground too steep to stand on, slide down along it.
// It stands on what a short downward sweep of the whole capsule meets, when
// that surface is no steeper than the slope limit. The round bottom meets a
// step's nosing at a slant: walking onto the step, that still counts as
// standing on it; standing still or walking off, a slant past the limit
// slides it off the edge. Climbing onto ground too steep to stand on is
// taken back, so such ground is a wall from below.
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
  struct Stride {
    btVector3 across;  // the horizontal part of the move
    btVector3 start;   // where the move began; steps are measured from there
  };
  struct Landing {
    btVector3 position;
    bool steep = false;     // met ground too steep to stand on on the way down
    bool standing = false;  // ended on ground it can stand on
  };
  MoveResult movePiece(const glm::vec3& center, const glm::vec3& displacement,
                       bool wasGrounded) const;
  Sweep sweep(const btVector3& from, const btVector3& motion) const;
  btVector3 pushOut(const btVector3& center) const;
  btVector3 slideAcross(const btVector3& from, const btVector3& motion,
                        std::vector<MoverBump>& bumps) const;
  Landing land(const btVector3& from, btScalar drop, btScalar snap, const Stride& stride) const;
  std::optional<QueryHit> groundUnder(const btVector3& center) const;
  btScalar groundHeight(const btVector3& center) const;
  bool standsOn(const btVector3& center, const Stride& stride) const;
  bool walkable(const btVector3& normal) const { return normal.y() >= minGroundNormalY_; }
  bool standable(const QueryHit& hit, const Stride& stride) const;

  const CollisionQueries& queries_;
  MoverSettings settings_;
  QueryFilter filter_;
  std::unique_ptr<btConvexShape> capsule_;
  float minGroundNormalY_;
};

}  // namespace hc

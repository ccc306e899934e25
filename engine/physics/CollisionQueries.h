#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <btBulletCollisionCommon.h>

namespace hc {

class Collider;
class GameObject;

// Which Bullet objects a ray or sweep may hit: never triggers, only objects
// on the masked layers, never the asking object itself.
struct QueryFilter {
  std::uint32_t layerMask = ~0u;
  const GameObject* ignore = nullptr;

  bool accepts(const btCollisionObject* object) const;
};

struct QueryHit {
  btVector3 point;
  btVector3 normal;  // away from the surface that was hit
  float fraction = 1.0f;
  const btCollisionObject* object = nullptr;
  Collider* collider = nullptr;  // null for a character's capsule
};

// A solid object found by a box query, with its bounding box.
struct QueryCandidate {
  const btCollisionObject* object = nullptr;
  btVector3 min;
  btVector3 max;
};

// Closest-hit rays and convex sweeps over the Bullet world.
class CollisionQueries {
 public:
  explicit CollisionQueries(btCollisionWorld& world) : world_(world) {}

  std::optional<QueryHit> ray(const btVector3& from, const btVector3& to,
                              const QueryFilter& filter) const;
  // Many short rays in one region (particles): find the candidates once with
  // `overlapping`, then test each ray against the few it may reach.
  void overlapping(const btVector3& min, const btVector3& max, const QueryFilter& filter,
                   std::vector<QueryCandidate>& out) const;
  std::optional<QueryHit> rayAgainst(const btCollisionObject& object, const btVector3& from,
                                     const btVector3& to) const;
  // Hits where the shape would only move along or away from the surface
  // (sliding along a wall it touches) do not count.
  std::optional<QueryHit> sweep(const btConvexShape& shape, const btVector3& from,
                                const btVector3& to, const QueryFilter& filter) const;
  // The shortest move that takes `shape`, placed upright at `position`, out of
  // the solid object it overlaps most deeply; none when it overlaps nothing.
  std::optional<btVector3> deepestOverlap(const btConvexShape& shape, const btVector3& position,
                                          const QueryFilter& filter) const;

 private:
  btCollisionWorld& world_;
};

}  // namespace hc

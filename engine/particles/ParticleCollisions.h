#pragma once

#include <optional>
#include <vector>

#include "engine/physics/CollisionQueries.h"
#include "engine/runtime/Layers.h"

namespace hc {

class GameObject;
struct Particle;

// How a particle answers a surface it reached.
struct ParticleBounce {
  float bounce = 0.5f;        // share of the speed into the surface kept, away from it
  float lifetimeLoss = 0.0f;  // share of its lifetime lost per collision
};

// The collision pass of one system's step: each particle's path of the step
// is a ray from where it was to where it went. The solid objects around the
// whole system are found once, through the broadphase; each ray is then tested
// only against those whose bounding boxes its own crosses.
class ParticleCollisions {
 public:
  explicit ParticleCollisions(const CollisionQueries& queries) : queries_(queries) {}

  // Puts particles that crossed a surface back on it, bounced, and appends
  // each object hit to `hits` once.
  void resolve(std::vector<Particle>& particles, const QueryFilter& filter,
               const ParticleBounce& response, std::vector<GameObject*>& hits);

 private:
  std::optional<QueryHit> closestHit(const Particle& p) const;

  const CollisionQueries& queries_;
  std::vector<QueryCandidate> candidates_;  // kept to save allocations
};

}  // namespace hc

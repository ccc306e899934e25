#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/CollisionQueries.h"
#include "engine/runtime/Layers.h"

namespace hc {

class GameObject;
struct Particle;

// Where a particle met a surface in a step, and the object it met.
struct ParticleLanding {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  GameObject* object = nullptr;
};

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

  // Puts particles that crossed a surface back on it, bounced, appends
  // each object hit to `hits` once and each particle's contact to `landings`.
  void resolve(std::vector<Particle>& particles, const QueryFilter& filter,
               const ParticleBounce& response, std::vector<GameObject*>& hits,
               std::vector<ParticleLanding>& landings);

 private:
  std::optional<QueryHit> closestHit(const Particle& p) const;

  const CollisionQueries& queries_;
  std::vector<QueryCandidate> candidates_;  // kept to save allocations
};

}  // namespace hc

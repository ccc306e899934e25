/*
 * Traces each particle's path over a step against solid objects and bounces it off the nearest
 * one. resolve first makes one broadphase query with a box around all the paths, which fills
 * `candidates_`; closestHit then reads that list for each particle that moved. A hit yields a
 * landing, a bounced particle and an entry in the list of objects hit.
 */
#include "engine/particles/ParticleCollisions.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/particles/Particle.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsProxy.h"

namespace hc {
namespace {

constexpr float kSkin = 1e-3f;  // a bounced particle rests this far off the surface

bool boxesOverlap(const btVector3& aMin, const btVector3& aMax, const btVector3& bMin,
                  const btVector3& bMax) {
  return aMin.x() <= bMax.x() && aMax.x() >= bMin.x() && aMin.y() <= bMax.y() &&
         aMax.y() >= bMin.y() && aMin.z() <= bMax.z() && aMax.z() >= bMin.z();
}

void bounceOff(Particle& p, const QueryHit& hit, const ParticleBounce& response) {
  const glm::vec3 normal = toGlm(hit.normal);
  const glm::vec3 into = glm::dot(p.velocity, normal) * normal;
  // Subtracting `into` once cancels the motion along the normal, and the second term sends a share
  // of it back. A velocity of (3, -4, 0) on a normal of (0, 1, 0) with a bounce of 0.5 becomes (3,
  // 2, 0).
  p.velocity = p.velocity - into - into * response.bounce;
  // The gap keeps the next step's ray from starting on the surface just left.
  p.position = toGlm(hit.point) + normal * kSkin;
  p.age += response.lifetimeLoss * p.lifetime;
}

void addOnce(std::vector<GameObject*>& hits, GameObject* object) {
  if (object && std::find(hits.begin(), hits.end(), object) == hits.end()) hits.push_back(object);
}

}  // namespace

void ParticleCollisions::resolve(std::vector<Particle>& particles, const QueryFilter& filter,
                                 const ParticleBounce& response, std::vector<GameObject*>& hits,
                                 std::vector<ParticleLanding>& landings) {
  if (particles.empty()) return;
  glm::vec3 lo = particles.front().position, hi = lo;
  for (const Particle& p : particles) {
    lo = glm::min(lo, glm::min(p.previous, p.position));
    hi = glm::max(hi, glm::max(p.previous, p.position));
  }
  candidates_.clear();
  queries_.overlapping(toBt(lo), toBt(hi), filter, candidates_);
  if (candidates_.empty()) return;
  for (Particle& p : particles) {
    if (p.previous == p.position) continue;
    const std::optional<QueryHit> hit = closestHit(p);
    if (!hit) continue;
    GameObject* object = proxyOf(hit->object)->object;
    landings.push_back({toGlm(hit->point), toGlm(hit->normal), object});
    bounceOff(p, *hit, response);
    addOnce(hits, object);
  }
}

std::optional<QueryHit> ParticleCollisions::closestHit(const Particle& p) const {
  const btVector3 from = toBt(p.previous), to = toBt(p.position);
  btVector3 lo = from, hi = from;
  lo.setMin(to);
  hi.setMax(to);
  std::optional<QueryHit> best;
  for (const QueryCandidate& c : candidates_) {
    if (!boxesOverlap(lo, hi, c.min, c.max)) continue;
    std::optional<QueryHit> hit = queries_.rayAgainst(*c.object, from, to);
    // A smaller fraction lies nearer the start of the path; on a tie the earlier candidate stays.
    if (hit && (!best || hit->fraction < best->fraction)) best = hit;
  }
  return best;
}

}  // namespace hc

/*
 * Turns the particle landings of a step into pool objects. The collision callback picks out the
 * landings on the object it was called for, and place() drops those on steep surfaces, then widens
 * the pool the drop fell in or has makePool() supply one. pools_ grows until it holds maxPools
 * handles, after which oldest_ steps through it to choose the pool to move.
 */
#include "engine/services/ParticleDecals.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/World.h"

namespace hc {
namespace {

constexpr float kLift = 0.005f;  // over the floor, so the pool is not lost in it
constexpr float kThickness = 0.004f;

MeshRenderer& poolMesh(GameObject& pool) {
  return *pool.GetComponent<MeshRenderer>();
}

}  // namespace

void ParticleDecals::OnParticleCollision(GameObject& other) {
  auto* system = GetComponent<ParticleSystem>();
  if (!system) return;
  // The list holds the landings of the whole step, so those on other objects are passed over in
  // this call.
  for (const ParticleLanding& landing : system->landingsOfStep())
    if (landing.object == &other) place(landing.point, landing.normal);
}

void ParticleDecals::place(const glm::vec3& point, const glm::vec3& normal) {
  // With the default of 0.7 a slope of up to about 45 degrees counts as floor (its cosine is
  // 0.707); a wall gives 0 and a ceiling -1.
  if (glm::normalize(normal).y < minFloorUp) return;
  if (GameObject* pool = nearestPool(point)) {
    glm::vec3& size = poolMesh(*pool).size;
    // Both axes take the same value, so the pool stays round. With the defaults one drop takes
    // 0.12 to 0.13, and about 58 drops reach 0.7.
    size.x = size.z = std::min(maxSize, size.x + growth);
    return;
  }
  makePool(point);
}

// The pool whose edge the drop falls within.
GameObject* ParticleDecals::nearestPool(const glm::vec3& point) {
  // Pools destroyed elsewhere leave empty handles. Dropping them here is what lets the loop below,
  // and makePool() after it, dereference without a check.
  std::erase_if(pools_, [](const Handle<GameObject>& h) { return !h; });
  for (const Handle<GameObject>& h : pools_) {
    GameObject& pool = *h.get();
    const glm::vec3 d = point - pool.transform().position();
    // Height is tested apart from the flat distance, so a pool on a step 0.1 or more higher or
    // lower is not widened. size.x is the full width, hence the half.
    if (std::abs(d.y) < 0.1f && glm::length(glm::vec2(d.x, d.z)) <= poolMesh(pool).size.x * 0.5f)
      return &pool;
  }
  return nullptr;
}

void ParticleDecals::makePool(const glm::vec3& point) {
  const glm::vec3 at = point + glm::vec3(0.0f, kLift, 0.0f);
  // At least one pool is allowed even when maxPools is zero or negative, so the modulo below never
  // divides by zero.
  if (static_cast<int>(pools_.size()) >= std::max(1, maxPools)) {
    // The modulo keeps the index in range when pools have been erased since oldest_ was last set.
    GameObject& reused = *pools_[oldest_ % pools_.size()].get();
    oldest_ = (oldest_ + 1) % pools_.size();
    reused.transform().setPosition(at);
    poolMesh(reused).size = {startSize, kThickness, startSize};
    return;
  }
  GameObject& pool = world().createObject(gameObject().name() + "Pool");
  pool.transform().setPosition(at);
  auto& mesh = pool.AddComponent<MeshRenderer>();
  mesh.shape = MeshShape::Cylinder;
  mesh.size = {startSize, kThickness, startSize};
  mesh.color = color;
  mesh.castShadows = false;
  pools_.emplace_back(&pool);
}

void ParticleDecals::registerType(TypeRegistry& r) {
  r.add<ParticleDecals>("ParticleDecals")
      .field("color", &ParticleDecals::color)
      .field("startSize", &ParticleDecals::startSize)
      .field("maxSize", &ParticleDecals::maxSize)
      .field("growth", &ParticleDecals::growth)
      .field("maxPools", &ParticleDecals::maxPools)
      .field("minFloorUp", &ParticleDecals::minFloorUp);
}

}  // namespace hc

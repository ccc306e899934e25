#pragma once

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

namespace hc {

class TypeRegistry;

// On a particle system: leaves a flat pool on the floor where its particles
// land (the oil under the pump). A drop landing near a pool widens it, up
// to `maxSize`; one landing further off starts a new pool, and past
// `maxPools` the oldest is moved to the new place, so a long pour stays
// cheap. Walls and ceilings get none. The pools are objects of their own,
// left behind when the system moves on.
class ParticleDecals : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  glm::vec4 color{0.3f, 0.22f, 0.04f, 0.9f};
  float startSize = 0.12f;  // metres across
  float maxSize = 0.7f;
  float growth = 0.01f;  // metres across per drop
  int maxPools = 16;
  float minFloorUp = 0.7f;  // how upright a surface's normal must be to count as floor

  void OnParticleCollision(GameObject& other) override;

  // Adds a drop at `point` on a surface facing `normal`.
  void place(const glm::vec3& point, const glm::vec3& normal);
  const std::vector<Handle<GameObject>>& pools() const { return pools_; }

 private:
  GameObject* nearestPool(const glm::vec3& point);
  void makePool(const glm::vec3& point);

  std::vector<Handle<GameObject>> pools_;
  std::size_t oldest_ = 0;
};

}  // namespace hc

#pragma once

#include <vector>

#include "engine/particles/ParticleCollisions.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/System.h"

namespace hc {

class GameObject;
class ParticleSystem;

// Moves every live ParticleSystem on each physics step. Add it to the world
// after the PhysicsWorld, so particles meet the colliders where that step
// left them. Collision callbacks go out after all systems have moved.
class ParticleSimulation final : public System {
 public:
  void fixedUpdate(World& world, double step) override;

  // For the particle systems, as they go live and stop being live.
  void add(ParticleSystem& system);
  void remove(ParticleSystem& system);

  int particleCount() const;  // over every live system

 private:
  struct Hit {
    Handle<ParticleSystem> system;
    Handle<GameObject> other;
  };
  void collide(ParticleSystem& system, ParticleCollisions& collisions);
  void deliver(const Hit& hit) const;

  std::vector<ParticleSystem*> systems_;
  std::vector<Hit> hits_;
  std::vector<GameObject*> hitObjects_;
};

}  // namespace hc

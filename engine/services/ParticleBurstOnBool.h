#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"

namespace hc {

class TypeRegistry;

// Puffs a burst out of a particle system when a bool of an Animator turns
// true (dust as the neighbour goes down), once each time it turns true.
//
//   {"type": "ParticleBurstOnBool", "animator": "@Neighbour#Animator",
//    "parameter": "Falling", "particles": "@Neighbour/Dust#ParticleSystem", "count": 40}
class ParticleBurstOnBool final : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  Handle<Animator> animator;
  std::string parameter;
  Handle<ParticleSystem> particles;
  int count = 30;

  void Update() override;

 private:
  bool was_ = false;
};

}  // namespace hc

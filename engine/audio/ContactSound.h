#pragma once

#include <string>

#include "engine/runtime/Component.h"

namespace hc {

class TypeRegistry;

// Sounds `clip` where its object is when its collider meets another (a thrown
// item landing) and, with `particles`, when a particle of the object's
// particle system lands somewhere (the water gun's stream). At most once per
// `interval` seconds of real time, so a stream or a bouncing item does not
// rattle.
class ContactSound : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  std::string clip = "hit";
  float volume = 1.0f;
  float interval = 0.25f;
  bool particles = false;
  bool spatial = true;

  void OnCollisionEnter(GameObject& other) override;
  void OnParticleCollision(GameObject& other) override;

 private:
  void sound();
  double lastAt_ = -1e9;
};

}  // namespace hc

#pragma once

#include "engine/runtime/World.h"

namespace hc {

class TypeRegistry;

// Spins a prop (a wheel, a fan) about its own axes by a fixed angle every
// frame: the spin follows the frame rate, not the clock.
class WheelMover : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  float turnSpeed = 10.0f;  // degrees per frame
  bool X = false;
  bool Y = false;
  bool Z = false;
  float direction = 1.0f;  // -1 turns the other way

  void Update() override;
};

}  // namespace hc

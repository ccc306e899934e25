#pragma once

#include "engine/runtime/World.h"

namespace hc {

class TypeRegistry;

// On the oil pump's hand object: the oil (a particle stream) flows while the
// pump's nozzle, its forward direction, is tipped to within `OilStartAngle`
// degrees of straight down, and stops as soon as it is not.
class oilpour : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  Handle<GameObject> Oil;
  float OilStartAngle = 45.0f;

  void Update() override;
};

}  // namespace hc

#pragma once

#include "engine/runtime/World.h"

namespace hc {

class TypeRegistry;

// A falling object held up until it is touched: any collision switches its
// body's gravity on.
class DetectionCollision : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  void OnCollisionEnter(GameObject& other) override;
};

}  // namespace hc

#pragma once

#include "engine/runtime/World.h"

namespace hc {

class TypeRegistry;

// The rays of a surveillance camera: the player touching them loses the level.
class CameraRaysDetected : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  void OnTriggerEnter(GameObject& other) override;
  void OnCollisionEnter(GameObject& other) override;
};

}  // namespace hc

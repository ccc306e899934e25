#pragma once

#include "engine/runtime/World.h"

namespace hc {

class TypeRegistry;

// The zone by the level-7 door: the door reacts to the player only while
// the neighbour is outside it.
class DetectEnemy1 : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  void OnTriggerEnter(GameObject& other) override;
  void OnTriggerExit(GameObject& other) override;
};

}  // namespace hc

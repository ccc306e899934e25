#pragma once

#include "engine/runtime/World.h"

namespace hc {

class TypeRegistry;

// A goal volume that completes the level when the neighbour walks into it.
class LevelCompleteEnemy : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  void OnTriggerEnter(GameObject& other) override;
};

}  // namespace hc

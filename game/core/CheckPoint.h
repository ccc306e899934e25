#pragma once

#include <cstdint>

#include "engine/runtime/World.h"

namespace hc {

class TypeRegistry;

// One marker of a checkpoint chain. The player touching it plays its sound
// (not in level 25), reveals NextCheckPoint, counts a step in the level
// script's `num` and, 0.8 s later, takes its minimap icon off and goes.
// It carries a trigger volume, an AudioSource and a MinimapIcon.
class CheckPoint : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  static constexpr double kRemovalDelay = 0.8;
  static constexpr std::int32_t kSilentLevel = 25;

  Handle<GameObject> NextCheckPoint;

  void OnTriggerEnter(GameObject& other) override;

 private:
  Sequence OffObject();
  std::int32_t* counterOfLevel(std::int32_t level) const;
};

}  // namespace hc

#pragma once

#include <cstdint>

#include "engine/runtime/World.h"

namespace hc {

class TypeRegistry;

// A goal volume: the player entering it completes the level, or hands over
// to the level's script in levels 10, 17, 23 and 25. Level 25's volume
// counts once and then switches itself off.
class LevelCompletePlayer : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  static constexpr std::int32_t kCountOnceLevel = 25;

  void OnTriggerEnter(GameObject& other) override;
};

}  // namespace hc

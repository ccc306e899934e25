#pragma once

#include <string>

#include "engine/runtime/Component.h"

namespace hc {

class TypeRegistry;

// Fires a trigger of the Animator of whatever comes into the trigger volume
// on its object: marbles or an oil slick that take the neighbour's feet away.
// Only objects with `tag` count (empty: any); the animator is the one on
// the object that came in, or on its nearest parent that has one.
//
//   {"type": "AnimatorTriggerZone", "tag": "Enemy", "trigger": "Slip"}
class AnimatorTriggerZone final : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  std::string tag;
  std::string trigger;

  void OnTriggerEnter(GameObject& other) override;
};

}  // namespace hc

#pragma once

#include <string>

#include "engine/reflect/Binding.h"

namespace hc {

class TypeRegistry;

// Runs its bindings when a collider whose object has `tag` enters the
// trigger on its object (an empty tag: any collider); with `once`, only the
// first time. For the steps no component starts: a scene event that starts
// a camera scene, opens a dialogue or draws a new award.
class TriggerBinding : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  std::string tag = "Player";
  bool once = false;
  Bindings onTriggerEnter;

  void OnTriggerEnter(GameObject& other) override;

  bool fired() const { return fired_; }

 private:
  bool fired_ = false;
};

}  // namespace hc

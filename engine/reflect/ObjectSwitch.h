#pragma once

#include "engine/runtime/GameObject.h"

namespace hc {

class TypeRegistry;

// Switches one object of the scene on or off when a binding calls it:
// {"target": "@Lever#ObjectSwitch", "method": "SetActive", "arg": 1}.
class ObjectSwitch : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  Handle<GameObject> target;

  void SetActive(bool active) { hc::SetActive(target, active); }
};

}  // namespace hc

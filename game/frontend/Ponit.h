#pragma once

#include "engine/runtime/World.h"

namespace hc {

class TypeRegistry;

// A marker with one flag, cleared on its first frame.
class Ponit : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  bool Assigned = false;

  void Start() override { Assigned = false; }
};

}  // namespace hc

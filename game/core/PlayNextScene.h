#pragma once

#include "engine/runtime/World.h"

namespace hc {

class TypeRegistry;

// A marker that scenes carry; it does nothing.
class PlayNextScene : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);
};

}  // namespace hc

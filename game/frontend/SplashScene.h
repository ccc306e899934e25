#pragma once

#include "engine/runtime/World.h"

namespace hc {

class TypeRegistry;

// The start-up screen: the spinner turns for three seconds of game time, then
// the main menu opens.
class SplashScene : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);
  void Start() override;

 private:
  Sequence LoadMenu();
};

}  // namespace hc

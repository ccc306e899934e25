#pragma once

#include "engine/runtime/World.h"

namespace hc {

class TypeRegistry;

// The loading screen between the menus (or a finished level) and play: it
// runs time again, keeps the spinner up and opens the gameplay scene.
class LoadingScene : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);
  void Start() override;
};

}  // namespace hc

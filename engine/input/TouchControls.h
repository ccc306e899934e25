#pragma once

#include "engine/runtime/Component.h"

namespace hc {

class Input;
class TypeRegistry;

// The on-screen control layer (one object of the scene carries it). While
// none is live, Input reads every gameplay axis as 0 and every key and button
// as up, so hiding the controls stops the player.
class TouchControls final : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Input* shownOn_ = nullptr;  // systems outlive the scene's components
};

}  // namespace hc

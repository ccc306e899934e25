#pragma once

#include "engine/input/InputControl.h"
#include "engine/runtime/World.h"

namespace hc {

class TypeRegistry;

// Developer keys on a keyboard: 7 stops time, 8 and 9 slow it, 0 runs it at
// full speed. Only the first of them pressed in a frame counts.
class KeyPressPaused : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  InputControl motionSlow0 = InputControl::physical('7');
  InputControl motionSlow1 = InputControl::physical('8');
  InputControl motionMedium = InputControl::physical('9');
  InputControl motionFast = InputControl::physical('0');

  void Update() override;
};

}  // namespace hc

#pragma once

#include "engine/runtime/World.h"

namespace hc {

class TypeRegistry;

// On the bubble: each growth step shows the sizes reached so far and grows
// them by 0.01 on each axis, until all three reach the full size. The gun
// calls Bubble even while this is switched off (a bubble that has caught
// the neighbour).
class IncreaseBubbleSize : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  static constexpr float kFullSize = 0.1184807f;
  static constexpr float kGrowth = 0.01f;

  float sizeX = 0.0f;
  float sizeY = 0.0f;
  float sizeZ = 0.0f;
  bool BubbleEnoughSize = false;

  void Bubble();
};

}  // namespace hc

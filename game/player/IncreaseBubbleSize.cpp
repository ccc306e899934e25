/*
 * Grows the bubble one step per call of Bubble, which applies the sizes first and then either
 * raises them or reports the bubble full.
 */
#include "game/player/IncreaseBubbleSize.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

// The scale shown lags one step behind the sizes.
void IncreaseBubbleSize::Bubble() {
  transform().setLocalScale({sizeX, sizeY, sizeZ});
  // The flag comes one call after the size is reached. From 0, the twelfth call raises the sizes
  // to about 0.12, and the thirteenth shows that and sets the flag.
  if (sizeX >= kFullSize && sizeY >= kFullSize && sizeZ >= kFullSize) {
    BubbleEnoughSize = true;
    return;
  }
  sizeX += kGrowth;
  sizeY += kGrowth;
  sizeZ += kGrowth;
}

void IncreaseBubbleSize::registerType(TypeRegistry& r) {
  r.add<IncreaseBubbleSize>("IncreaseBubbleSize")
      .field("sizeX", &IncreaseBubbleSize::sizeX)
      .field("sizeY", &IncreaseBubbleSize::sizeY)
      .field("sizeZ", &IncreaseBubbleSize::sizeZ)
      .field("BubbleEnoughSize", &IncreaseBubbleSize::BubbleEnoughSize)
      .method("Bubble", &IncreaseBubbleSize::Bubble)
      .method("setEnabled", &IncreaseBubbleSize::setEnabled);
}

}  // namespace hc

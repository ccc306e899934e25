#pragma once

#include "engine/input/InputState.h"

namespace hc {

// A producer of input (device, script, touch). Input samples every source
// once per frame and merges what they say.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // This frame's state; `unscaledDelta` is the frame's real length. Sampling
  // ends the frame for the source: per-frame deltas and taps start over.
  virtual InputState sample(float unscaledDelta) = 0;
};

}  // namespace hc

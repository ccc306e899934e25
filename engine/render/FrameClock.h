#pragma once

#include <cstdint>

namespace hc {

// Real time between frames, from SDL's high-resolution counter, for the
// window host's world.step. A long stall (a debugger, a dragged window)
// counts as at most kMaxDelta so that timers do not leap.
class FrameClock {
 public:
  static constexpr double kMaxDelta = 0.25;

  FrameClock();
  // Seconds since the previous call (or since construction).
  double tick();

 private:
  std::uint64_t last_;
  double frequency_;
};

}  // namespace hc

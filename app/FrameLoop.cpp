/*
 * Steps the world until a condition holds or a span of game time runs out, with a frame cap
 * against time that never advances.
 */
#include "app/FrameLoop.h"

#include <stdexcept>

#include "engine/runtime/World.h"

namespace hc {

bool playUntil(World& world, const std::function<void()>& stepFrame, double seconds,
               std::uint64_t maxFrames, const std::function<bool()>& done) {
  const double until = world.time().time() + seconds;
  for (std::uint64_t i = 0;; ++i) {
    // Asked before the deadline, so a condition met by the last frame still counts.
    if (done()) return true;
    if (Time::reached(world.time().time(), until)) return false;
    if (i >= maxFrames) throw std::runtime_error("game time stood still (is the time scale 0?)");
    stepFrame();
  }
}

}  // namespace hc

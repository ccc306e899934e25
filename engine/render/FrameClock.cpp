/*
 * A frame's seconds are the counter ticks since the last reading over the counter's frequency;
 * what the cap cuts off is dropped, not carried over.
 */
#include "engine/render/FrameClock.h"

#include <algorithm>

#include <SDL.h>

namespace hc {

FrameClock::FrameClock()
    : last_(SDL_GetPerformanceCounter()),
      frequency_(static_cast<double>(SDL_GetPerformanceFrequency())) {}

double FrameClock::tick() {
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const double delta = static_cast<double>(now - last_) / frequency_;
  last_ = now;
  return std::min(delta, kMaxDelta);
}

}  // namespace hc

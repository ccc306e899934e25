/*
 * Collects press and release events between samples, then copies held and tapped controls into a
 * frame's state.
 */
#include "engine/input/ControlLatch.h"

namespace hc {

void ControlLatch::down(const InputControl& c) {
  ++held_[c];
  taps_.insert(c);
}

void ControlLatch::up(const InputControl& c) {
  auto it = held_.find(c);
  // A release without a press is ignored, and erasing at zero lets held test for mere presence.
  if (it != held_.end() && --it->second <= 0) held_.erase(it);
}

void ControlLatch::clear() {
  held_.clear();
  taps_.clear();
}

void ControlLatch::fill(InputState& state) {
  for (const auto& [control, count] : held_) state.set(control);
  for (const InputControl& control : taps_) state.set(control);
  taps_.clear();
}

}  // namespace hc

#pragma once

#include <map>
#include <set>

#include "engine/input/InputState.h"

namespace hc {

// Held controls of one source, counted (left and right Shift both hold
// LeftShift), plus taps: a control that went down since the last sample
// reads down in that sample even if it was let go in between, so a press and
// release inside one frame is not lost.
class ControlLatch {
 public:
  void down(const InputControl& c);
  void up(const InputControl& c);
  void tap(const InputControl& c) { taps_.insert(c); }
  bool held(const InputControl& c) const { return held_.contains(c); }
  void clear();

  void fill(InputState& state);  // held and tapped controls; forgets the taps

 private:
  std::map<InputControl, int> held_;
  std::set<InputControl> taps_;
};

}  // namespace hc

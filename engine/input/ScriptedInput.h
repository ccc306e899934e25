#pragma once

#include <string>
#include <string_view>

#include "engine/input/ControlLatch.h"
#include "engine/input/InputSource.h"

namespace hc {

// Input from tests, scenarios and the autoplay bot. A held control stays down
// until released; a pressed one is down for the next frame only, so a second
// press needs a frame in between to read as a new press. An axis keeps its
// value until set again.
class ScriptedInput final : public InputSource {
 public:
  void hold(const InputControl& c);
  void release(const InputControl& c);
  void press(const InputControl& c) { latch_.tap(c); }
  void setAxis(Axis a, float value) { axes_.setAxis(a, value); }
  void type(std::string_view text) { text_ += text; }
  void releaseAll();  // controls up, axes back to 0

  InputState sample(float unscaledDelta) override;

 private:
  ControlLatch latch_;
  InputState axes_;
  std::string text_;
};

}  // namespace hc

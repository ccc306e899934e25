#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/input/ControlLatch.h"
#include "engine/input/InputSource.h"
#include "engine/input/TouchLayout.h"

namespace hc {

// The on-screen touch controls: which finger owns the movement stick, the
// look area and each button, and what that makes of the gameplay inputs.
// Knows nothing of SDL or drawing: the window feeds it finger events
// (SdlInputEvents.h) and draws it; scenarios feed it the same way.
//
// - The first finger to land in the stick zone owns the stick, which centres
//   where it landed; its offset, past the dead zone, drives "Horizontal" and
//   "Vertical" (full at the stick's radius).
// - The first finger to land in the look area owns it; its motion drives
//   "Mouse X"/"Mouse Y" for the frame in which it moved.
// - A finger on a button holds the button's control; sliding off the button
//   lets it go, and that finger does nothing more until it is lifted.
// - Any other finger (a second one on the stick or the look area, one in the
//   upper-left quarter) does nothing.
class TouchOverlay final : public InputSource {
 public:
  using FingerId = std::int64_t;

  struct StickView {
    glm::vec2 centre;  // units
    glm::vec2 knob;    // units, within the stick's radius
  };

  float deadZone = 0.15f;         // part of the stick's radius that reads as 0
  float lookSensitivity = 60.0f;  // Mouse X/Y per screen height of drag
  float buttonSlack = 1.2f;       // a held button lets go this far out (times its radius)

  void setAspect(float widthOverHeight);
  const TouchLayout& layout() const { return layout_; }

  // Positions are fractions of the screen, 0,0 top left.
  void fingerDown(FingerId id, glm::vec2 at);
  void fingerMove(FingerId id, glm::vec2 at);
  void fingerUp(FingerId id);
  bool isDown(FingerId id) const { return fingers_.contains(id); }

  // Shown once a touch arrives; hidden when the player turns to the mouse or
  // keyboard, which lets every finger go.
  bool shown() const { return shown_; }
  void show() { shown_ = true; }
  void hide();
  void releaseAll();  // the window lost focus: nothing stays held

  std::optional<StickView> stick() const;
  std::optional<glm::vec2> lookFinger() const;  // units
  bool buttonHeld(std::size_t i) const { return buttonFingers_[i] > 0; }

  InputState sample(float unscaledDelta) override;

 private:
  struct Finger {
    TouchLayout::Hit role;
    glm::vec2 at;  // units
  };

  void release(const Finger& finger);
  glm::vec2 stickValue() const;
  const Finger* ownerOf(TouchLayout::Zone zone) const;

  TouchLayout layout_;
  std::map<FingerId, Finger> fingers_;
  glm::vec2 stickCentre_{0.0f};
  glm::vec2 lookDelta_{0.0f};  // units moved since the last sample
  std::array<int, TouchLayout::kButtons.size()> buttonFingers_{};
  ControlLatch latch_;
  bool shown_ = false;
};

}  // namespace hc

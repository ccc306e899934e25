/*
 * Turns finger events into an input state for each sample. A finger gets its role from the layout
 * when it lands and keeps it until it lifts, slides off its button or everything is released.
 * Stick and look follow their owning finger, while buttons go through the latch. Look motion adds
 * up between samples and sample empties it, so a second call straight after would read none.
 */
#include "engine/input/TouchOverlay.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace hc {

using Zone = TouchLayout::Zone;

void TouchOverlay::setAspect(float widthOverHeight) {
  // An unchanged aspect returns early so that fingers already down keep their roles.
  if (widthOverHeight <= 0.0f || widthOverHeight == layout_.aspect) return;
  releaseAll();  // positions taken on the old layout mean nothing on the new one
  layout_.aspect = widthOverHeight;
}

void TouchOverlay::fingerDown(FingerId id, glm::vec2 at) {
  if (isDown(id)) fingerUp(id);  // its lift was lost
  shown_ = true;
  const glm::vec2 units = layout_.toUnits(at);
  TouchLayout::Hit role = layout_.hitAt(units);
  // Stick and look have one owner each. A later finger is still tracked, but with no role, so its
  // moves and lift change no input.
  if ((role.zone == Zone::Stick || role.zone == Zone::Look) && ownerOf(role.zone)) role = {};
  if (role.zone == Zone::Stick) stickCentre_ = units;
  if (role.zone == Zone::Button) {
    // Several fingers may rest on one button, so they are counted and buttonHeld stays true until
    // the last one leaves.
    ++buttonFingers_[role.button];
    latch_.down(TouchLayout::kButtons[role.button].control);
  }
  fingers_[id] = {role, units};
}

void TouchOverlay::fingerMove(FingerId id, glm::vec2 at) {
  const auto it = fingers_.find(id);
  if (it == fingers_.end()) return;
  Finger& finger = it->second;
  const glm::vec2 units = layout_.toUnits(at);
  // The step is measured from the previous position, which is why finger.at is overwritten only at
  // the end.
  if (finger.role.zone == Zone::Look) lookDelta_ += units - finger.at;
  if (finger.role.zone == Zone::Button &&
      !layout_.onButton(finger.role.button, units, buttonSlack)) {
    release(finger);
    // Without a role, the later fingerUp does not release the button a second time.
    finger.role = {};
  }
  finger.at = units;
}

void TouchOverlay::fingerUp(FingerId id) {
  const auto it = fingers_.find(id);
  if (it == fingers_.end()) return;
  release(it->second);
  fingers_.erase(it);
}

void TouchOverlay::hide() {
  shown_ = false;
  releaseAll();
}

void TouchOverlay::releaseAll() {
  fingers_.clear();
  buttonFingers_.fill(0);
  latch_.clear();
  lookDelta_ = glm::vec2(0.0f);
}

void TouchOverlay::release(const Finger& finger) {
  if (finger.role.zone != Zone::Button) return;
  --buttonFingers_[finger.role.button];
  latch_.up(TouchLayout::kButtons[finger.role.button].control);
}

const TouchOverlay::Finger* TouchOverlay::ownerOf(Zone zone) const {
  for (const auto& [id, finger] : fingers_)
    if (finger.role.zone == zone) return &finger;
  return nullptr;
}

std::optional<TouchOverlay::StickView> TouchOverlay::stick() const {
  const Finger* owner = ownerOf(Zone::Stick);
  if (!owner) return std::nullopt;
  glm::vec2 offset = owner->at - stickCentre_;
  const float length = glm::length(offset);
  // Only the drawn knob is pulled back to the circle; the finger's own position is kept.
  if (length > TouchLayout::kStickRadius) offset *= TouchLayout::kStickRadius / length;
  return StickView{stickCentre_, stickCentre_ + offset};
}

std::optional<glm::vec2> TouchOverlay::lookFinger() const {
  const Finger* owner = ownerOf(Zone::Look);
  return owner ? std::optional(owner->at) : std::nullopt;
}

// Screen direction (y down) times how far past the dead zone the finger is.
glm::vec2 TouchOverlay::stickValue() const {
  const Finger* owner = ownerOf(Zone::Stick);
  if (!owner) return glm::vec2(0.0f);
  const glm::vec2 offset = (owner->at - stickCentre_) / TouchLayout::kStickRadius;
  const float length = glm::length(offset);
  if (length <= deadZone) return glm::vec2(0.0f);
  // With a dead zone of 0.15, an offset of 0.575 radii gives 0.425 / 0.85 = 0.5. The value thus
  // grows from 0 at the dead zone's edge instead of jumping.
  const float strength = std::min(1.0f, (length - deadZone) / (1.0f - deadZone));
  return offset / length * strength;
}

InputState TouchOverlay::sample(float /*unscaledDelta*/) {
  InputState state;
  const glm::vec2 move = stickValue();
  state.setAxis(Axis::Horizontal, move.x);
  // Screen y grows downwards, so Vertical and MouseY are negated to make an upward drag positive.
  state.setAxis(Axis::Vertical, -move.y);
  state.setAxis(Axis::MouseX, lookDelta_.x * lookSensitivity);
  state.setAxis(Axis::MouseY, -lookDelta_.y * lookSensitivity);
  lookDelta_ = glm::vec2(0.0f);
  latch_.fill(state);
  return state;
}

}  // namespace hc

/*
 * Gathers device events between frames and turns them into one InputState per sample. Key and pad
 * events go to their latches, mouse motion and text accumulate, and pad axes keep their latest
 * value. sample builds a keyboard-and-mouse state and a pad state, merges them, and resets what
 * belongs to a single frame.
 */
#include "engine/input/DeviceInput.h"

#include <algorithm>
#include <cmath>

namespace hc {

namespace {
std::size_t index(auto e) {
  return static_cast<std::size_t>(e);
}
}  // namespace

void DeviceInput::moveKey(Direction d, bool down) {
  int& count = moveKeys_[index(d)];
  // Stopping at 0 matters after releaseAll: the late release of a key then cannot push the count
  // negative and swallow the next press.
  count = std::max(0, count + (down ? 1 : -1));
}

void DeviceInput::keyboardControl(const InputControl& c, bool down) {
  down ? keyboard_.down(c) : keyboard_.up(c);
}

void DeviceInput::mouseMotion(float dxPixels, float dyPixels) {
  mouseDx_ += dxPixels;
  mouseDy_ += dyPixels;
}

void DeviceInput::padControl(const InputControl& c, bool down) {
  down ? pad_.down(c) : pad_.up(c);
}

void DeviceInput::padAxis(PadAxis a, float value) {
  padAxes_[index(a)] = value;
}

void DeviceInput::padDisconnected() {
  pad_.clear();
  padAxes_.fill(0.0f);
}

void DeviceInput::releaseAll() {
  padDisconnected();
  keyboard_.clear();
  moveKeys_.fill(0);
}

float DeviceInput::deadZoned(PadAxis a) const {
  const float v = padAxes_[index(a)];
  // Values past the dead zone are not rescaled: with 0.2, a deflection of 0.19 reads 0 and 0.2
  // reads 0.2.
  return std::fabs(v) < stickDeadZone ? 0.0f : v;
}

InputState DeviceInput::sample(float unscaledDelta) {
  auto held = [&](Direction d) { return moveKeys_[index(d)] > 0 ? 1.0f : 0.0f; };
  InputState keys;
  keys.setAxis(Axis::Horizontal, held(Direction::Right) - held(Direction::Left));
  keys.setAxis(Axis::Vertical, held(Direction::Up) - held(Direction::Down));
  keys.setAxis(Axis::MouseX, mouseDx_ * mouseSensitivity);
  // Screen and stick y grow downwards while the axes grow upwards, so both are negated.
  keys.setAxis(Axis::MouseY, -mouseDy_ * mouseSensitivity);
  keyboard_.fill(keys);
  keys.text = std::move(text_);

  InputState pad;
  pad.setAxis(Axis::Horizontal, deadZoned(PadAxis::LeftX));
  pad.setAxis(Axis::Vertical, -deadZoned(PadAxis::LeftY));
  // A stick gives a speed, so it is scaled by the frame's length: full deflection at 6 per second
  // over 0.02 s adds 0.12. Mouse motion is already a per-frame distance and is not scaled.
  pad.setAxis(Axis::MouseX, deadZoned(PadAxis::RightX) * stickLookSpeed * unscaledDelta);
  pad.setAxis(Axis::MouseY, -deadZoned(PadAxis::RightY) * stickLookSpeed * unscaledDelta);
  if (padAxes_[index(PadAxis::RightTrigger)] >= triggerThreshold)
    pad.set(InputControl::button(InputButton::Fire1));
  pad_.fill(pad);

  keys.merge(pad);
  mouseDx_ = mouseDy_ = 0.0f;
  text_.clear();
  return keys;
}

}  // namespace hc

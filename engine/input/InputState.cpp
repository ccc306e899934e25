/*
 * Stores and combines on/off controls and axes for one frame. Virtual keys and buttons use their
 * code as a bit index, while physical keys are kept as a set of keycodes.
 */
#include "engine/input/InputState.h"

#include <cmath>

namespace hc {

bool InputState::has(const InputControl& c) const {
  // A negative code becomes a huge index here, so the size checks below reject it along with codes
  // that are too large.
  const auto i = static_cast<std::size_t>(c.code);
  switch (c.kind) {
    case InputControl::Kind::Key:
      return i < keys.size() && keys.test(i);
    case InputControl::Kind::Button:
      return i < buttons.size() && buttons.test(i);
    case InputControl::Kind::Physical:
      return physical.contains(c.code);
  }
  return false;
}

void InputState::set(const InputControl& c) {
  const auto i = static_cast<std::size_t>(c.code);
  switch (c.kind) {
    case InputControl::Kind::Key:
      if (i < keys.size()) keys.set(i);
      break;
    case InputControl::Kind::Button:
      if (i < buttons.size()) buttons.set(i);
      break;
    case InputControl::Kind::Physical:
      physical.insert(c.code);
      break;
  }
}

void InputState::merge(const InputState& other) {
  for (std::size_t i = 0; i < axes.size(); ++i)
    if (std::fabs(other.axes[i]) > std::fabs(axes[i])) axes[i] = other.axes[i];
  keys |= other.keys;
  buttons |= other.buttons;
  physical.insert(other.physical.begin(), other.physical.end());
  text += other.text;
}

}  // namespace hc

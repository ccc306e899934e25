/*
 * Calls change a latch, axes and text that persist between frames; sample builds a fresh state
 * from them and hands over typed text once.
 */
#include "engine/input/ScriptedInput.h"

namespace hc {

void ScriptedInput::hold(const InputControl& c) {
  if (!latch_.held(c)) latch_.down(c);
}

void ScriptedInput::release(const InputControl& c) {
  if (latch_.held(c)) latch_.up(c);
}

void ScriptedInput::releaseAll() {
  latch_.clear();
  axes_ = InputState{};
}

InputState ScriptedInput::sample(float /*unscaledDelta*/) {
  InputState state;
  state.axes = axes_.axes;
  latch_.fill(state);
  state.text = std::move(text_);
  // A moved-from string has an unspecified value, so it is emptied explicitly.
  text_.clear();
  return state;
}

}  // namespace hc

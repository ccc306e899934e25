#pragma once

#include <array>
#include <bitset>
#include <set>
#include <string>

#include "engine/input/InputControl.h"

namespace hc {

// What one source (or all of them merged) says for one frame.
struct InputState {
  std::array<float, kAxisCount> axes{};
  std::bitset<kVirtualKeyCount> keys;
  std::bitset<kButtonCount> buttons;
  std::set<int> physical;  // keycodes held
  std::string text;        // typed this frame

  float axis(Axis a) const { return axes[static_cast<std::size_t>(a)]; }
  void setAxis(Axis a, float v) { axes[static_cast<std::size_t>(a)] = v; }
  bool has(const InputControl& c) const;
  void set(const InputControl& c);

  // Keys and buttons: down in either. Axes: the value of larger magnitude, so
  // a source that says nothing (0) never cancels one that does.
  void merge(const InputState& other);
};

}  // namespace hc

#pragma once

#include "engine/input/Input.h"
#include "engine/input/InputControl.h"

namespace hc::testing {

struct ControlReading {
  bool held = false;
  bool down = false;
  bool operator==(const ControlReading&) const = default;
};

// What the game would read for a control this frame, whatever its kind.
inline ControlReading read(const Input& input, const InputControl& c) {
  switch (c.kind) {
    case InputControl::Kind::Key:
      return {input.held(VirtualKey(c.code)), input.wentDown(VirtualKey(c.code))};
    case InputControl::Kind::Button:
      return {input.buttonHeld(InputButton(c.code)), input.buttonDown(InputButton(c.code))};
    case InputControl::Kind::Physical:
      return {input.physicalKeyHeld(c.code), input.physicalKeyDown(c.code)};
  }
  return {};
}

}  // namespace hc::testing

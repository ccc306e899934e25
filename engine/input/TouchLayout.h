#pragma once

#include <array>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/input/InputControl.h"

namespace hc {

// Where the on-screen touch controls sit. Positions and sizes are in screen
// heights ("units": x runs 0..aspect, y 0..1 from the top), so circles stay
// round on any screen; events arrive as fractions of the screen and are
// turned into units here.
//
//   lower-left quarter   the floating movement stick
//   right half           look, except where a button is
//   lower-right corner   fire, jump, throw and pick up
struct TouchLayout {
  enum class Zone { None, Stick, Look, Button };

  struct TouchButton {
    const char* label;
    InputControl control;  // what the keyboard presses for the same act
    glm::vec2 fromCorner;  // centre, measured from the bottom-right corner
    float radius;
  };

  struct Hit {
    Zone zone = Zone::None;
    std::size_t button = 0;  // for Zone::Button
  };

  static constexpr float kStickRadius = 0.13f;          // full deflection
  static constexpr glm::vec2 kStickRest{0.24f, 0.74f};  // where the idle stick is drawn

  // Fire1 is the left mouse button; Space, F and T are the keys.
  static constexpr std::array<TouchButton, 4> kButtons{{
      {"FIRE", InputControl::button(InputButton::Fire1), {0.17f, 0.23f}, 0.11f},
      {"JUMP", InputControl::key(VirtualKey::Space), {0.42f, 0.12f}, 0.075f},
      {"THROW", InputControl::key(VirtualKey::T), {0.41f, 0.35f}, 0.075f},
      {"PICK UP", InputControl::key(VirtualKey::F), {0.16f, 0.50f}, 0.075f},
  }};

  float aspect = 16.0f / 9.0f;  // screen width over height

  glm::vec2 toUnits(glm::vec2 fraction) const { return {fraction.x * aspect, fraction.y}; }
  glm::vec2 buttonCentre(std::size_t i) const;
  bool onButton(std::size_t i, glm::vec2 units, float reachFactor = 1.0f) const;
  // What a finger landing at `units` starts; buttons come before the look area.
  Hit hitAt(glm::vec2 units) const;
};

}  // namespace hc

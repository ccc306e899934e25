#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/FieldCodec.h"

namespace hc {

// The gameplay keys the touch-control layer offers; keyboard, gamepad, touch
// and scripts all map onto these.
enum class VirtualKey { LeftShift, Space, T, O, I, F };
inline constexpr std::size_t kVirtualKeyCount = 6;

// Named axes; "Mouse X"/"Mouse Y" are per-frame look deltas (positive: right, up).
enum class Axis { Horizontal, Vertical, MouseX, MouseY };
inline constexpr std::size_t kAxisCount = 4;

enum class InputButton { Fire1 };
inline constexpr std::size_t kButtonCount = 1;

template <>
struct EnumNames<VirtualKey> {
  static constexpr std::array<const char*, kVirtualKeyCount> names{"LeftShift", "Space", "T",
                                                                   "O",         "I",     "F"};
};
template <>
struct EnumNames<Axis> {
  static constexpr std::array<const char*, kAxisCount> names{"Horizontal", "Vertical", "Mouse X",
                                                             "Mouse Y"};
};
template <>
struct EnumNames<InputButton> {
  static constexpr std::array<const char*, kButtonCount> names{"Fire1"};
};

// One on/off input: a virtual key, a button, or a physical keyboard key. A
// physical key is an SDL keycode, which for printable keys is the character
// itself ('7' for the 7 key, lower-case letters).
struct InputControl {
  enum class Kind { Key, Button, Physical };
  Kind kind = Kind::Key;
  int code = 0;

  static constexpr InputControl key(VirtualKey k) { return {Kind::Key, static_cast<int>(k)}; }
  static constexpr InputControl button(InputButton b) {
    return {Kind::Button, static_cast<int>(b)};
  }
  static constexpr InputControl physical(int keycode) { return {Kind::Physical, keycode}; }
  auto operator<=>(const InputControl&) const = default;
};

// Names as scripts write them: "F", "Space", "LeftShift", "Fire1", and
// "key:7" / "key:escape" for a physical key (one character, or one of
// escape, return, tab, backspace, space). Empty for anything else.
std::optional<InputControl> parseInputName(std::string_view name);
// "Horizontal", "Vertical", "Mouse X", "Mouse Y".
std::optional<Axis> parseAxisName(std::string_view name);
// The name parseInputName reads back as `control`.
std::string inputName(const InputControl& control);

// Scene files name a control as scripts do: "key:7", "F", "Fire1".
template <>
struct FieldCodec<InputControl> {
  static void decode(const nlohmann::json& j, InputControl& out, const DecodeContext&);
  static nlohmann::json encode(const InputControl& v) { return inputName(v); }
};

}  // namespace hc

/*
 * Translates between the control names used in scripts and scene files and InputControl values.
 * parseInputName sends "key:" names to the physical keycodes and looks up others among the virtual
 * keys, then the buttons. inputName goes the other way, and the field codec uses both.
 */
#include "engine/input/InputControl.h"

#include <utility>

namespace hc {

namespace {

// The position of a name is taken as the enum value, so names must list the enumerators in order,
// counting from 0. Matching is exact, including case.
template <class E>
std::optional<E> enumByName(std::string_view name) {
  const auto& names = EnumNames<E>::names;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (name == names[i]) return static_cast<E>(i);
  return std::nullopt;
}

// Keys without a printable character of their own; their SDL keycodes are
// their ASCII control codes.
constexpr std::pair<std::string_view, int> kNamedKeys[] = {
    {"escape", 27}, {"return", 13}, {"tab", 9}, {"backspace", 8}, {"space", ' '}};

std::optional<int> physicalKeycode(std::string_view key) {
  // Takes printable ASCII other than the space, which has to be written "space". Capitals become
  // lower case, as SDL keycodes do: 'A' (65) gives 97.
  if (key.size() == 1 && key[0] > ' ' && key[0] < 127) {
    const char c = key[0];
    return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
  }
  for (const auto& [name, code] : kNamedKeys)
    if (key == name) return code;
  return std::nullopt;
}

}  // namespace

std::optional<InputControl> parseInputName(std::string_view name) {
  constexpr std::string_view kPhysicalPrefix = "key:";
  if (name.starts_with(kPhysicalPrefix)) {
    if (auto code = physicalKeycode(name.substr(kPhysicalPrefix.size())))
      return InputControl::physical(*code);
    // A bad physical name does not fall through to the other tables. "key:F" is the physical F
    // key, while "F" is the virtual key.
    return std::nullopt;
  }
  if (auto key = enumByName<VirtualKey>(name)) return InputControl::key(*key);
  if (auto button = enumByName<InputButton>(name)) return InputControl::button(*button);
  return std::nullopt;
}

std::optional<Axis> parseAxisName(std::string_view name) {
  return enumByName<Axis>(name);
}

std::string inputName(const InputControl& control) {
  // The code indexes the name table unchecked, so it must come from a real enumerator.
  if (control.kind == InputControl::Kind::Key)
    return EnumNames<VirtualKey>::names[static_cast<std::size_t>(control.code)];
  if (control.kind == InputControl::Kind::Button)
    return EnumNames<InputButton>::names[static_cast<std::size_t>(control.code)];
  // Named keys go first, because codes such as 27 or the space have no one-character form that
  // parses back.
  for (const auto& [name, code] : kNamedKeys)
    if (control.code == code) return "key:" + std::string(name);
  return "key:" + std::string(1, static_cast<char>(control.code));
}

void FieldCodec<InputControl>::decode(const nlohmann::json& j, InputControl& out,
                                      const DecodeContext&) {
  if (!j.is_string()) throwWrongKind("a key name (\"key:7\", \"F\")", j);
  const auto control = parseInputName(j.get<std::string>());
  if (!control) throw FieldError("\"" + j.get<std::string>() + "\" is not a key name");
  // Assigned only after both checks, so out is unchanged when decoding throws.
  out = *control;
}

}  // namespace hc

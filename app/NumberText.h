#pragma once

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace hc {

// Numbers that people type (command-line values, scenario lines), read
// strictly: the whole text is the number ("12abc", " 3" and "" are not), no
// sign on a count, no "1e3" or "2.5" for a whole number, no "inf" or "nan",
// and it lies in [min, max] (by default the whole range of T).
template <class T>
std::optional<T> parseNumber(std::string_view text, T min = std::numeric_limits<T>::lowest(),
                             T max = std::numeric_limits<T>::max()) {
  // Floats are read as doubles, so a value past the float range is refused, not made infinite.
  using Read = std::conditional_t<std::is_same_v<T, float>, double, T>;
  Read value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  if constexpr (std::is_floating_point_v<Read>)
    if (!std::isfinite(value)) return std::nullopt;
  if (value < min || value > max) return std::nullopt;
  return static_cast<T>(value);
}

// The refusal as one sentence, naming the command or option and the text:
//   step needs a whole number of frames from 0 to 36000, got "-1"
// The range is left out when it is the whole range of T.
template <class T>
std::string numberError(std::string_view what, std::string_view noun, std::string_view text, T min,
                        T max) {
  const auto shown = [](T v) {
    if constexpr (std::is_integral_v<T>) {
      return std::to_string(v);
    } else {
      char out[32];
      std::snprintf(out, sizeof out, "%g", static_cast<double>(v));
      return std::string(out);
    }
  };
  std::string sentence = std::string(what) + " needs " + std::string(noun);
  if (min != std::numeric_limits<T>::lowest() || max != std::numeric_limits<T>::max())
    sentence += " from " + shown(min) + " to " + shown(max);
  return sentence + ", got \"" + std::string(text) + "\"";
}

// The number, or throws std::runtime_error with numberError's sentence.
template <class T>
T requireNumber(std::string_view what, std::string_view noun, std::string_view text, T min, T max) {
  const auto value = parseNumber<T>(text, min, max);
  if (!value) throw std::runtime_error(numberError<T>(what, noun, text, min, max));
  return *value;
}

}  // namespace hc

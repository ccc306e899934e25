#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace hc {

// A number written on the command line or in a script: the whole text must
// be the number ("12abc", " 3" and "" are not).
template <class T>
std::optional<T> parseNumber(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace hc

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace hc {

// Parses scene JSON (comments allowed) and refuses, as SceneError with the
// file and the JSON pointer, what the plain parser would let through or die
// on: numbers beyond the range of a double (1e400), a key twice in one
// object, nesting deeper than SceneLimits::kMaxDepth, and more values than
// SceneLimits::kMaxValues over all texts one reader parses.
class JsonReader {
 public:
  nlohmann::json parse(std::string_view text, const std::string& file);

 private:
  std::size_t values_ = 0;
};

}  // namespace hc

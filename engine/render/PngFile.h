#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hc {

// Writes 8-bit RGBA pixels as a PNG. GL reads rows bottom-up, so
// `bottomUp` says the rows must be flipped first.
bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              bool bottomUp);

}  // namespace hc

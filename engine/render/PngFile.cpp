/*
 * Encodes tightly packed 8-bit RGBA rows as a PNG through stb_image_write, whose implementation is
 * compiled into this source file.
 */
#include "engine/render/PngFile.h"

#include <algorithm>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace hc {

bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              bool bottomUp) {
  const auto stride = static_cast<std::size_t>(width) * 4;
  // A buffer longer than needed passes, its extra bytes unused; a shorter one fails before any
  // file is opened.
  if (width <= 0 || height <= 0 || rgba.size() < stride * static_cast<std::size_t>(height))
    return false;
  const std::uint8_t* first = rgba.data();
  std::vector<std::uint8_t> flipped;
  if (bottomUp) {
    flipped.resize(stride * static_cast<std::size_t>(height));
    // With height 3, output row 0 copies input row 2.
    for (int y = 0; y < height; ++y)
      std::copy_n(rgba.data() + stride * static_cast<std::size_t>(height - 1 - y), stride,
                  flipped.data() + stride * static_cast<std::size_t>(y));
    first = flipped.data();
  }
  return stbi_write_png(path.c_str(), width, height, 4, first, static_cast<int>(stride)) != 0;
}

}  // namespace hc

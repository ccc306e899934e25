/*
 * Writes small RGBA pictures with writePng and reads them back with stb_image, so the row order is
 * judged by an independent decoder. The refusal cases look only at the returned bool. Defining
 * STB_IMAGE_IMPLEMENTATION before the include compiles the decoder's function bodies into this
 * translation unit.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <gtest/gtest.h>
#include <stb_image.h>

#include "engine/render/PngFile.h"

namespace hc {
namespace {

std::string scratchPath(const std::string& name) {
  const char* dir = std::getenv("HOUSECAPER_DATA_DIR");
  const std::filesystem::path base = dir ? dir : std::filesystem::temp_directory_path().string();
  std::filesystem::create_directories(base);
  return (base / name).string();
}

// Two rows: red on the bottom, blue on top, as GL hands them over.
const std::vector<std::uint8_t> kBottomUp = {255, 0, 0,   255, 255, 0, 0,   255,
                                             0,   0, 255, 255, 0,   0, 255, 255};

TEST(PngFile, FlipsGlRowsSoTheTopRowComesFirst) {
  // Both passes write the same path, so the second must replace the first picture. Unflipped, the
  // red row stays on top.
  for (const bool bottomUp : {true, false}) {
    const std::string path = scratchPath("rows.png");
    ASSERT_TRUE(writePng(path, 2, 2, kBottomUp, bottomUp));
    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(pixels[2], bottomUp ? 255 : 0) << "top-left blue when flipped";
    EXPECT_EQ(pixels[0], bottomUp ? 0 : 255);
    stbi_image_free(pixels);
  }
}

TEST(PngFile, RefusesTooFewPixelsAndUnwritablePaths) {
  // A 3 by 2 picture needs 3 * 2 * 4 = 24 bytes, and kBottomUp holds 16.
  EXPECT_FALSE(writePng(scratchPath("short.png"), 3, 2, kBottomUp, true));
  EXPECT_FALSE(writePng(scratchPath("empty.png"), 0, 0, {}, true));
  EXPECT_FALSE(writePng("/nonexistent-dir/x.png", 2, 2, kBottomUp, true));
}

}  // namespace
}  // namespace hc

#include "engine/render/MaterialImage.h"

#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace hc {
namespace {

// How much the colour changes, on average, from one pixel to the next across
// the given column pair (or row pair with `rows`).
float step(const MaterialImage& image, int a, int b, bool rows) {
  float sum = 0.0f;
  for (int i = 0; i < image.size; ++i)
    sum += glm::length(rows ? image.at(i, a) - image.at(i, b) : image.at(a, i) - image.at(b, i));
  return sum / static_cast<float>(image.size);
}

class MaterialImageTest : public testing::TestWithParam<Material> {};

// Made the same on every run, of the asked size, opaque, and wrapping
// without a seam: the step across the edge is no bigger than an inner
// joint-free step is on average, give or take the pattern's own joints.
TEST_P(MaterialImageTest, SameEveryRunOfItsSizeAndTilesWithoutASeam) {
  const MaterialImage image = makeMaterialImage(GetParam(), 64);
  EXPECT_EQ(image.size, 64);
  ASSERT_EQ(image.rgba.size(), 64u * 64u * 4u);
  EXPECT_EQ(image.rgba, makeMaterialImage(GetParam(), 64).rgba);
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) ASSERT_EQ(image.rgba[i], 255);
  for (const bool rows : {false, true}) {
    float inner = 0.0f;
    for (int i = 0; i + 1 < image.size; ++i) inner += step(image, i, i + 1, rows);
    inner /= static_cast<float>(image.size - 1);
    EXPECT_LE(step(image, image.size - 1, 0, rows), inner * 4.0f + 0.02f)
        << (rows ? "a seam between the bottom and top rows" : "a seam between the side columns");
  }
}

INSTANTIATE_TEST_SUITE_P(Materials, MaterialImageTest,
                         testing::Values(Material::Plain, Material::Wood, Material::Tiles,
                                         Material::Wallpaper, Material::Brick, Material::Grass,
                                         Material::Fabric, Material::Plaster),
                         [](const auto& info) {
                           return std::string(EnumNames<Material>::names[int(info.param)]);
                         });

// Each material looks like itself: no two share an average colour, the
// patterned ones are not flat, and the plain one is white (the colour alone).
TEST(MaterialImage, MaterialsDifferAndPlainIsWhite) {
  std::vector<glm::vec3> means;
  for (int m = 0; m < kMaterialCount; ++m) {
    const MaterialImage image = makeMaterialImage(static_cast<Material>(m), 32);
    glm::vec3 sum(0.0f), lo(1.0f), hi(0.0f);
    for (int y = 0; y < image.size; ++y)
      for (int x = 0; x < image.size; ++x) {
        sum += image.at(x, y);
        lo = glm::min(lo, image.at(x, y));
        hi = glm::max(hi, image.at(x, y));
      }
    means.push_back(sum / float(image.size * image.size));
    if (m == int(Material::Plain))
      EXPECT_EQ(lo, glm::vec3(1.0f));
    else
      EXPECT_GT(glm::length(hi - lo), 0.05f) << EnumNames<Material>::names[m] << " is flat";
  }
  for (std::size_t a = 0; a < means.size(); ++a)
    for (std::size_t b = a + 1; b < means.size(); ++b)
      EXPECT_GT(glm::length(means[a] - means[b]), 0.01f)
          << EnumNames<Material>::names[a] << " and " << EnumNames<Material>::names[b];
}

// The renderer draws a nearly even material by its mean colour on a
// software GL: plain is exactly even and white, plaster strays a few per
// cent, every patterned one far more.
TEST(MaterialImage, SpreadTellsEvenFromPatterned) {
  for (int m = 0; m < kMaterialCount; ++m) {
    const auto material = static_cast<Material>(m);
    const MaterialImage image = makeMaterialImage(material, 256);  // the renderer's size
    const char* name = EnumNames<Material>::names[m];
    if (material == Material::Plain) {
      EXPECT_EQ(image.spread(), 0.0f);
      EXPECT_EQ(image.meanLinear(), glm::vec3(1.0f));
    } else if (material == Material::Plaster) {
      EXPECT_LT(image.spread(), 0.1f) << name;
      EXPECT_GT(image.spread(), 0.0f) << name;
    } else {
      EXPECT_GT(image.spread(), 0.2f) << name;
    }
  }
}

TEST(MaterialImage, RefusesSizesThatAreNotPowersOfTwoFromSixteen) {
  for (const int size : {0, 8, 100, -64})
    EXPECT_THROW(makeMaterialImage(Material::Wood, size), std::invalid_argument);
}

}  // namespace
}  // namespace hc

#include <string>

#include <gtest/gtest.h>

#include "engine/render/UiTheme.h"

namespace hc {
namespace {

struct MetricsCase {
  std::string name;
  float screenHeight;
  float textSize;
  float words;   // how much larger than on a 720-line screen at text size 1
  float shapes;  // the same for corners, frames and padding
};

class UiMetricsTest : public testing::TestWithParam<MetricsCase> {};

// Words follow the screen and the text size; the shapes only the screen.
TEST_P(UiMetricsTest, WordsFollowTheTextSizeAndShapesTheScreen) {
  const MetricsCase& c = GetParam();
  const UiMetrics base(720.0f, 1.0f);
  const UiMetrics m(c.screenHeight, c.textSize);
  EXPECT_FLOAT_EQ(m.fontPixels(24.0f), base.fontPixels(24.0f) * c.words);
  EXPECT_FLOAT_EQ(m.titlePixels(), base.titlePixels() * c.words);
  EXPECT_FLOAT_EQ(m.cornerRadius(), base.cornerRadius() * c.shapes);
  EXPECT_FLOAT_EQ(m.padding(), base.padding() * c.shapes);
  // The title strip always holds its title, with room above and below.
  EXPECT_GT(m.titleStripHeight(), m.titlePixels() * 1.2f);
}

INSTANTIATE_TEST_SUITE_P(Cases, UiMetricsTest,
                         testing::Values(MetricsCase{"reference", 720.0f, 1.0f, 1.0f, 1.0f},
                                         MetricsCase{"largest_text", 720.0f, 1.5f, 1.5f, 1.0f},
                                         MetricsCase{"smallest_text", 720.0f, 0.75f, 0.75f, 1.0f},
                                         MetricsCase{"full_hd", 1080.0f, 1.0f, 1.5f, 1.5f},
                                         MetricsCase{"full_hd_large", 1080.0f, 1.5f, 2.25f, 1.5f}),
                         [](const auto& info) { return info.param.name; });

// A label grows with the text size as far as it still fits its button.
TEST(UiMetricsTest, AButtonLabelGrowsWithTheTextSizeButStaysInsideTheButton) {
  const float height = 0.07f * 720.0f;
  const float normal = UiMetrics(720.0f, 1.0f).buttonLabelPixels(height);
  const float large = UiMetrics(720.0f, 1.5f).buttonLabelPixels(height);
  EXPECT_FLOAT_EQ(large, normal * 1.5f);
  EXPECT_LE(UiMetrics(720.0f, 2.0f).buttonLabelPixels(height), height * 0.8f);
  EXPECT_LE(UiMetrics(720.0f, 1.5f).buttonLabelPixels(20.0f), 16.0f);
}

}  // namespace
}  // namespace hc

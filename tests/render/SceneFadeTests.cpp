#include <gtest/gtest.h>

#include "engine/render/SceneFade.h"

namespace hc {
namespace {

TEST(SceneFadeTest, TheFirstSceneShowsAtOnceAndAChangeComesUpOutOfBlack) {
  SceneFade fade;
  fade.advance("MainMenu", 0.0);
  EXPECT_EQ(fade.darkness(), 0.0f);

  fade.advance("GamePlay", 3.0);
  EXPECT_EQ(fade.darkness(), 1.0f);
  float previous = 1.0f;
  for (double t = 3.1; t < 3.0 + SceneFade::kSeconds; t += 0.1) {
    fade.advance("GamePlay", t);
    EXPECT_LT(fade.darkness(), previous);
    previous = fade.darkness();
  }
  fade.advance("GamePlay", 3.0 + SceneFade::kSeconds);
  EXPECT_EQ(fade.darkness(), 0.0f);
}

}  // namespace
}  // namespace hc

#include <gtest/gtest.h>

#include "engine/render/SceneFade.h"

namespace hc {
namespace {

TEST(SceneFadeTest, TheFirstSceneShowsAtOnceAndAChangeComesUpOutOfBlack) {
  SceneFade fade;
  fade.advance("MainMenu", 0.016f);
  EXPECT_EQ(fade.darkness(), 0.0f);

  fade.advance("GamePlay", 0.3f);  // the long frame of the load itself counts for nothing
  EXPECT_EQ(fade.darkness(), 1.0f);
  float previous = 1.0f;
  for (float shown = 0.0f; shown < SceneFade::kSeconds; shown += 0.05f) {
    fade.advance("GamePlay", 0.05f);
    EXPECT_LT(fade.darkness(), previous);
    previous = fade.darkness();
  }
  EXPECT_EQ(fade.darkness(), 0.0f);
  fade.advance("GamePlay", 0.05f);
  EXPECT_EQ(fade.darkness(), 0.0f);
}

}  // namespace
}  // namespace hc

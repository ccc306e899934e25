#include <gtest/gtest.h>

#include "engine/render/SceneFade.h"

namespace hc {
namespace {

TEST(SceneFadeTest, TheFirstSceneShowsAtOnceAndHoldsNoLoad) {
  SceneFade fade;
  EXPECT_FALSE(fade.holdsLoad(true));  // the first scene's load, before anything shows
  fade.advance("Splash", 0.0);
  EXPECT_EQ(fade.darkness(), 0.0f);
  EXPECT_FALSE(fade.holdsLoad(false));
}

// The old scene sinks into black before the load goes ahead, and the new
// one comes up out of it; the darkness moves one way at a time.
TEST(SceneFadeTest, AChangeFadesOutHoldingTheLoadThenFadesIn) {
  SceneFade fade;
  fade.advance("MainMenu", 0.0);
  fade.advance("MainMenu", 1.0);
  int held = 0;
  float previous = fade.darkness();
  while (fade.holdsLoad(true)) {
    ++held;
    fade.darken(SceneFade::kSeconds / 5.0);
    EXPECT_GT(fade.darkness(), previous);
    previous = fade.darkness();
  }
  EXPECT_EQ(held, 5);
  EXPECT_EQ(fade.darkness(), 1.0f);

  fade.advance("LoadingScene", 1.02);  // the load took effect: still black
  EXPECT_EQ(fade.darkness(), 1.0f);
  for (double t = 1.08; t < 1.02 + SceneFade::kSeconds; t += 0.06) {
    fade.advance("LoadingScene", t);
    EXPECT_LT(fade.darkness(), previous);
    previous = fade.darkness();
  }
  fade.advance("LoadingScene", 1.03 + SceneFade::kSeconds);
  EXPECT_EQ(fade.darkness(), 0.0f);
}

// A frame that was not drawn skipped the fade out; the new scene still
// comes up out of black. A load asked for while fading in goes out from
// where the picture stands.
TEST(SceneFadeTest, ALoadWithoutItsFadeOutStillFadesIn) {
  SceneFade fade;
  fade.advance("LevelSelection", 0.0);
  fade.advance("LoadingScene", 0.1);
  EXPECT_EQ(fade.darkness(), 1.0f);
  fade.advance("LoadingScene", 0.1 + SceneFade::kSeconds / 2.0);
  const float halfway = fade.darkness();
  EXPECT_GT(halfway, 0.0f);
  EXPECT_TRUE(fade.holdsLoad(true));
  fade.darken(SceneFade::kSeconds / 4.0);
  EXPECT_GT(fade.darkness(), halfway);
  EXPECT_LT(fade.darkness(), 1.0f);
}

}  // namespace
}  // namespace hc

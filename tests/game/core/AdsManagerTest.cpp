/*
 * Checks that a single AdsManager outlives scene loads and that a reward callback acts on a level
 * only while a skip is pending. The pending skip is the stored SkipLevel key, which the tests set
 * or leave out before calling CompleteMethod directly.
 */
#include "game/core/AdsManager.h"

#include "tests/game/core/GameplayFixture.h"

namespace hc::test {
namespace {

using AdsManagerTest = GameplayFixture;

std::size_t facadeCount(const World& world) {
  std::size_t n = 0;
  for (const auto& root : world.roots())
    n += root->GetComponentsInChildren<AdsManager>(true).size();
  return n;
}

TEST_F(AdsManagerTest, OneFacadeSurvivesSceneLoadsAndEachCopyInitialisesAgain) {
  makeGame();
  load("MainMenu");
  AdsManager* first = AdsManager::instance.get();
  ASSERT_NE(first, nullptr);
  load("GamePlay");
  load("MainMenu");
  EXPECT_EQ(AdsManager::instance.get(), first);
  EXPECT_EQ(facadeCount(world()), 1u);
  // Three loads make three initialize calls, although instance is still the first object.
  EXPECT_EQ(adsCalls("initialize"), 3u);
}

TEST_F(AdsManagerTest, RewardWithoutPendingSkipOnlyLogs) {
  play(2, 2);
  AdsManager::instance->CompleteMethod(true);
  EXPECT_EQ(logCount("PlayerRewarded"), 1u);
  EXPECT_FALSE(flow().completed());
  EXPECT_FALSE(store().hasKey("SkipLevel"));
}

TEST_F(AdsManagerTest, AbortedVideoClearsPendingSkip) {
  play(2, 2);
  store().setInt("SkipLevel", 1);
  AdsManager::instance->CompleteMethod(false);
  // The default of -1 tells a key reset to 0 from one that was removed.
  EXPECT_EQ(store().getInt("SkipLevel", -1), 0);
  EXPECT_FALSE(flow().completed());
}

}  // namespace
}  // namespace hc::test

/*
 * Drives GameManager through the endings, buttons and rewarded skips of a level, and checks the
 * panels, stored progress, advertisement calls and time scale that result. play() brings up a
 * level with a given unlock state, then the tests call the handlers through flow() and step time
 * for the delayed effects. The first ending decides the level, and a skip counts only while its
 * play is still open. The stored SkipLevel key carries a bought skip from LevelSkip() to the
 * reward callback.
 */
#include "game/core/GameManager.h"

#include "engine/audio/AudioSystem.h"
#include "game/core/Preferences.h"
#include "tests/game/core/GameplayFixture.h"

namespace hc::test {
namespace {

using GameManagerTest = GameplayFixture;

bool audioPaused(World& world) {
  return world.service<AudioSystem>()->paused();
}

TEST_F(GameManagerTest, CompletingALevelUnlocksByTheRules) {
  struct Case {
    int level, unlocked, unlockedAfter;
    bool lastLevel;
  };
  const Case cases[] = {
      {4, 4, 5, false},    // the highest unlocked level opens the next
      {2, 6, 6, false},    // replaying an older level unlocks nothing
      {25, 25, 25, true},  // the last level unlocks nothing and offers no next level
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // A new game for each case, so that panels, log lines and completion from the case before
    // cannot satisfy these checks.
    makeGame();
    play(c.level, c.unlocked);
    flow().LevelComplete();
    frames(1);
    EXPECT_EQ(store().getInt("levelUnlock", 0), c.unlockedAfter);
    EXPECT_TRUE(active("Canvas/pnLevelComplete"));
    EXPECT_FALSE(active("Canvas/pnGamePlay"));
    // The last level swaps the usual heading and the next button for its own GameComp object, so
    // exactly one of the two sets shows.
    EXPECT_EQ(active("Canvas/pnLevelComplete/levelComp"), !c.lastLevel);
    EXPECT_EQ(active("Canvas/pnLevelComplete/btnNext"), !c.lastLevel);
    EXPECT_EQ(active("Canvas/pnLevelComplete/GameComp"), c.lastLevel);
    EXPECT_EQ(logCount("Level Complete"), 1u);
  }
}

TEST_F(GameManagerTest, WinningAwardsCoinsAndPausesAudioTwoSecondsLater) {
  makeGame();
  // A known starting score makes the award visible: 1000 plus 100 to 199 must end between 1100 and
  // 1199.
  store().setInt("score", 1000);
  playPastBriefing(4, 4);
  EXPECT_EQ(world().findPath("Canvas/pnGamePlay/txtScore")->GetComponent<Text>()->text, "1000");
  flow().LevelComplete();
  EXPECT_EQ(adsCalls("showInterstitial"), 1u);
  const int score = store().getInt("score", 0);
  EXPECT_GE(score, 1100);
  EXPECT_LE(score, 1199);
  // The score label follows the store on a later frame, not inside LevelComplete().
  frames(1);
  EXPECT_EQ(world().findPath("Canvas/pnGamePlay/txtScore")->GetComponent<Text>()->text,
            std::to_string(score));
  // Checks both sides of the two-second delay: at about 1.9 s audio still plays, and 0.2 s more
  // takes it past 2 s.
  seconds(1.9);
  EXPECT_FALSE(audioPaused(world()));
  seconds(0.2);
  EXPECT_TRUE(audioPaused(world()));
  load("GamePlay");  // the next level's start releases the pause
  EXPECT_FALSE(audioPaused(world()));
}

// With an unlock and without one: the award must not wait for a later save.
TEST_F(GameManagerTest, TheCoinsOfAWinAreOnDiskAtOnce) {
  const struct { int level, unlocked; } cases[] = {{4, 4}, {2, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    makeGame();
    store().setInt("score", 1000);
    play(c.level, c.unlocked);
    flow().LevelComplete();
    EXPECT_GE(store().getInt("score", 0), 1100);
    // Compared without stepping a frame after LevelComplete(), so the write to disk has to happen
    // inside that call. Level 2 with 6 unlocked covers the win that changes no unlock.
    EXPECT_EQ(onDisk("score"), store().getInt("score", 0));
  }
}

TEST_F(GameManagerTest, NextLevelAdvancesOnlyBelowTheLastLevel) {
  // Level 4 moves on to 5, while 25 stays at 25. Both still go to the loading screen, so pressing
  // next on the last level plays it again.
  for (const auto& [level, after] : {std::pair{4, 5}, std::pair{25, 25}}) {
    makeGame();
    play(level, level);
    flow().btn_Next();
    EXPECT_EQ(Preferences::Instance(world()).Level(), after);
    frames(1);
    EXPECT_EQ(world().scenes().activeSceneName(), "LoadingScene");
  }
}

// Next, replay and the main-menu button each ask for an interstitial in the
// same call; replay plays the same level again through the loading screen.
TEST_F(GameManagerTest, SceneChangingButtonsRequestAnInterstitial) {
  struct Case {
    const char* button;
    // A pointer to member lets one loop press each button; the call is made on flow(), so it
    // reaches the manager of the game made for that case.
    void (GameManager::*press)();
    int levelAfter;
    const char* sceneAfter;
    double settle;  // the main menu follows half a second later
  };
  const Case cases[] = {
      {"next", &GameManager::btn_Next, 5, "LoadingScene", 0.0},
      {"replay", &GameManager::btn_Replay, 4, "LoadingScene", 0.0},
      {"main menu", &GameManager::btn_MainMenu, 4, "MainMenu", 0.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    makeGame();
    play(4, 4);
    (flow().*c.press)();
    // Checked before any frame runs, because the request belongs to the button call itself and not
    // to the scene change that follows.
    EXPECT_EQ(adsCalls("showInterstitial"), 1u);
    EXPECT_EQ(store().getInt("level", 0), c.levelAfter);
    // With 0.0 only the single frame below runs, which is enough for the loading screen; the main
    // menu needs its half second first.
    seconds(c.settle);
    frames(1);
    EXPECT_EQ(world().scenes().activeSceneName(), c.sceneAfter);
  }
}

TEST_F(GameManagerTest, FirstEndingWinsInBothOrders) {
  makeGame();
  play(3, 3);
  flow().GameOver();
  flow().LevelComplete();
  frames(1);
  EXPECT_TRUE(active("Canvas/pnGameOver"));
  EXPECT_FALSE(active("Canvas/pnLevelComplete"));
  // The refused win leaves no trace: level 4 stays locked and no coins are added.
  EXPECT_EQ(store().getInt("levelUnlock", 0), 3);
  EXPECT_EQ(store().getInt("score", 0), 0);

  makeGame();
  play(3, 3);
  flow().LevelComplete();
  flow().GameOver();
  // Long enough for delayed steps of either ending to run, so a late game-over panel would show up
  // here.
  seconds(3);
  EXPECT_TRUE(active("Canvas/pnLevelComplete"));
  EXPECT_FALSE(active("Canvas/pnGameOver"));
  EXPECT_EQ(store().getInt("levelUnlock", 0), 4);
}

TEST_F(GameManagerTest, GameOverTwiceShowsOnce) {
  playPastBriefing(2);
  flow().GameOver();
  flow().GameOver();
  // Waits for the delayed effects before counting, so that a second ending queued by the second
  // call would be seen.
  seconds(3);
  EXPECT_EQ(logCount("Game Over Fun"), 1u);
  EXPECT_EQ(adsCalls("showInterstitial"), 1u);
  EXPECT_TRUE(active("Canvas/pnGameOver"));
  EXPECT_FALSE(active("Canvas/pnGamePlay"));    // its pause and skip buttons go with it
  EXPECT_EQ(world().time().timeScale(), 1.0f);  // the world keeps running behind the panel
}

TEST_F(GameManagerTest, LevelSkipRefusesWithoutConnectionOrVideo) {
  play(2, 2);
  // The connection is checked before the video: offline shows its own panel and stores no pending
  // skip.
  platform_->setInternetReachable(false);
  flow().LevelSkip();
  EXPECT_TRUE(active("Canvas/InternetNotAvailable"));
  EXPECT_FALSE(store().hasKey("SkipLevel"));
  flow().AdsNotAvai();
  EXPECT_FALSE(active("Canvas/InternetNotAvailable"));

  // With the connection back, the missing video is the remaining reason to refuse. Again no skip
  // is stored and no video is requested.
  platform_->setInternetReachable(true);
  ads_->setRewardedVideoAvailable(false);
  flow().LevelSkip();
  EXPECT_TRUE(active("Canvas/AdsNotAvailable"));
  EXPECT_FALSE(store().hasKey("SkipLevel"));
  EXPECT_EQ(adsCalls("showRewardedVideo"), 0u);
}

TEST_F(GameManagerTest, WatchedSkipVideoCompletesTheLevel) {
  play(2, 2);
  ads_->setRewardedVideoAvailable(true);
  flow().LevelSkip();
  // SkipLevel is 1 from the request until the video ends. The reward sets it to 0 and completes
  // the level, which opens level 3.
  EXPECT_EQ(store().getInt("SkipLevel", 0), 1);
  ASSERT_TRUE(ads_->rewardedPending());
  ads_->completeRewarded(true);
  EXPECT_EQ(store().getInt("SkipLevel", -1), 0);
  EXPECT_TRUE(flow().completed());
  EXPECT_EQ(store().getInt("levelUnlock", 0), 3);
}

TEST_F(GameManagerTest, AbortedOrLateSkipVideoCompletesNothing) {
  play(2, 2);
  ads_->setRewardedVideoAvailable(true);
  flow().LevelSkip();
  // A video broken off clears the pending skip, so a later reward cannot use it up.
  ads_->completeRewarded(false);
  EXPECT_EQ(store().getInt("SkipLevel", -1), 0);
  EXPECT_FALSE(flow().completed());

  // Here the level is lost while the video runs. The full reward still clears the pending skip,
  // but the level is already over, so it shows no win and unlocks nothing.
  flow().LevelSkip();
  flow().GameOver();
  ads_->completeRewarded(true);
  frames(1);
  EXPECT_EQ(store().getInt("SkipLevel", -1), 0);
  EXPECT_FALSE(active("Canvas/pnLevelComplete"));
  EXPECT_EQ(store().getInt("levelUnlock", 0), 2);
}

// The video may still be on when the player replays; its end belongs to the
// play that bought it.
TEST_F(GameManagerTest, ASkipBoughtInOnePlayIsGoneInTheNext) {
  play(2, 2);
  ads_->setRewardedVideoAvailable(true);
  flow().LevelSkip();
  ASSERT_EQ(store().getInt("SkipLevel", 0), 1);
  // Starting the scene again sets SkipLevel to 0 while the video is still pending. The reward that
  // arrives afterwards finds no skip to grant, and level 3 stays locked.
  load("GamePlay");
  EXPECT_EQ(store().getInt("SkipLevel", -1), 0);
  ads_->completeRewarded(true);
  frames(1);
  EXPECT_FALSE(flow().completed());
  EXPECT_FALSE(active("Canvas/pnLevelComplete"));
  EXPECT_EQ(store().getInt("levelUnlock", 0), 2);
}

TEST_F(GameManagerTest, PauseThenMainMenuRunsTimeAgainAndLeavesHalfASecondLater) {
  play(2);
  flow().btn_pause();
  EXPECT_EQ(world().time().timeScale(), 0.0f);
  EXPECT_TRUE(active("Canvas/pnPause"));
  EXPECT_FALSE(active("Canvas/pnGamePlay"));
  flow().btn_MainMenu();
  // Time must run again before the wait, since the half-second delay would not pass at time scale
  // 0.
  EXPECT_EQ(world().time().timeScale(), 1.0f);
  // At 0.45 s the old scene is still active; a further 0.1 s makes 0.55 s, past the delay.
  seconds(0.45);
  EXPECT_EQ(world().scenes().activeSceneName(), "GamePlay");
  seconds(0.1);
  EXPECT_EQ(world().scenes().activeSceneName(), "MainMenu");
}

TEST_F(GameManagerTest, ResumeNeedsNoAdvertisement) {
  play(2);
  flow().btn_pause();
  flow().btn_resume();
  EXPECT_EQ(world().time().timeScale(), 1.0f);
  EXPECT_TRUE(active("Canvas/pnGamePlay"));
  EXPECT_FALSE(active("Canvas/pnPause"));
  EXPECT_EQ(adsCalls("showInterstitial"), 1u);  // the pause's, not the resume's
}

}  // namespace
}  // namespace hc::test

/*
 * Ends a level and moves the player on from it. LevelComplete() and GameOver() each raise a flag
 * and start a sequence that swaps the panels; a win also unlocks the next level, adds the coins
 * and flushes the store. The buttons work through the level number in Preferences, the time scale
 * and scene loads. LevelSkip() marks a skip in the store and shows a rewarded video through
 * AdsManager, whose completion callback leads back to LevelComplete().
 */
#include "game/core/GameManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Store.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/services/AdsProvider.h"
#include "game/core/AdsManager.h"
#include "game/core/Preferences.h"
#include "game/core/ScoreScript.h"
#include "game/core/StoreKeys.h"

namespace hc {
namespace {
constexpr double kMenuDelay = 0.5;
constexpr double kResultWait = 2.0;
}  // namespace

void GameManager::Start() {
  instance = this;
  // A skip is bought for one play: one still pending from an earlier play (or
  // an earlier run) is void in this one.
  Store* store = world().service<Store>();
  // Written only when something is pending, so an ordinary start leaves the key alone.
  if (readKey(store, StoreKeys::SkipLevel) != 0) writeKey(store, StoreKeys::SkipLevel, 0);
  // Lifts the pause that waitlevelComplete() puts on the audio.
  if (auto* audio = world().service<AudioSystem>()) audio->setPaused(false);
  // A level manager set in the scene is kept; the search serves an empty handle only.
  if (!levelManager) levelManager = world().findObjectOfType<LevelManager>();
}

std::size_t GameManager::levelCount() const {
  const LevelManager* lm = levelManager.get();
  // Zero without a level manager: nothing more is unlocked then, and a completed level is treated
  // as the last one.
  return lm ? lm->Levels.size() : 0;
}

void GameManager::showInterstitial() {
  if (AdsManager* ads = AdsManager::instance.get()) ads->ShowInterstitial();
}

// --- ending a level ------------------------------------------------------------

void GameManager::GameOver() {
  if (isOver) return;
  // Raised before isCompleted is tested, so after a win a late GameOver() still turns over() true
  // while the panels stay as they are. LevelComplete() mirrors this, so both flags can be true.
  isOver = true;
  world().log().write("Game Over Fun");
  if (isCompleted) return;
  StartSequence(waitGameOver());
}

void GameManager::LevelComplete() {
  if (isCompleted) return;
  isCompleted = true;
  world().log().write("Level Complete Fun");
  if (isOver) return;
  StartSequence(waitlevelComplete());
}

Sequence GameManager::waitGameOver() {
  showInterstitial();
  Activate(pnGameOver);
  Deactivate(pnGamePlay);
  co_await Wait(kResultWait);
}

Sequence GameManager::waitlevelComplete() {
  world().log().write("Level Complete");
  unlockNextLevel();
  Deactivate(pnGamePlay);
  Activate(pnLevelComplete);
  // Levels count from 1 here: with 10 levels, level 10 shows GameComp and loses the next button,
  // while level 9 keeps it.
  if (Preferences::Instance(world()).Level() >= static_cast<std::int32_t>(levelCount())) {
    Activate(GameComp);
    Deactivate(levelComp);
    Deactivate(nextButton);
  }
  showInterstitial();
  if (ScoreScript* score = ScoreScript::instance.get()) score->Coinsadd();
  // The award is on disk before the panel is, so nothing won is lost to a crash.
  if (Store* store = world().service<Store>()) store->flush();
  co_await Wait(kResultWait);
  if (auto* audio = world().service<AudioSystem>()) audio->setPaused(true);
}

void GameManager::unlockNextLevel() {
  Preferences prefs = Preferences::Instance(world());
  const std::int32_t unlocked = prefs.LevelUnlock();
  // Only winning the newest unlocked level opens another. With 10 levels and 4 unlocked, winning
  // level 4 makes it 5, replaying level 2 changes nothing, and 10 stays 10.
  if (prefs.Level() == unlocked && unlocked < static_cast<std::int32_t>(levelCount()))
    prefs.setLevelUnlock(unlocked + 1);
}

// --- buttons -------------------------------------------------------------------

void GameManager::btn_Next() {
  showInterstitial();
  Preferences prefs = Preferences::Instance(world());
  const std::int32_t level = prefs.Level();
  // Stops at the last level: with 10 levels, 9 becomes 10 and 10 stays.
  if (level < static_cast<std::int32_t>(levelCount())) prefs.setLevel(level + 1);
  world().scenes().LoadScene("LoadingScene");
}

void GameManager::btn_MainMenu() {
  showInterstitial();
  // Undoes the freeze of btn_pause() before the delayed change to the menu starts.
  world().time().setTimeScale(1.0f);
  StartSequence(lateMenuGo());
}

Sequence GameManager::lateMenuGo() {
  co_await Wait(kMenuDelay);
  world().scenes().LoadScene("MainMenu");
}

void GameManager::btn_Replay() {
  showInterstitial();
  // The level number is left as it is, which is what sets a replay apart from btn_Next().
  world().scenes().LoadScene("LoadingScene");
}

void GameManager::btn_pause() {
  showInterstitial();
  world().time().setTimeScale(0.0f);
  Deactivate(pnGamePlay);
  Activate(pnPause);
}

void GameManager::btn_resume() {
  world().time().setTimeScale(1.0f);
  Activate(pnGamePlay);
  Deactivate(pnPause);
}

void GameManager::LevelSkip() {
  const Platform* platform = world().service<Platform>();
  // A missing platform service counts as being offline.
  if (!platform || !platform->isInternetReachable()) {
    Activate(InternetNotAvailable);
    return;
  }
  const AdsProvider* ads = world().service<AdsProvider>();
  // Asked here as well as in the facade, so the player gets a notice and no skip is marked for a
  // video that cannot be shown.
  if (!ads || !ads->isRewardedVideoAvailable()) {
    Activate(AdsNotAvailable);
    return;
  }
  // Must come before the video is requested: CompleteMethod() completes the level only if it finds
  // 1 here.
  writeKey(world().service<Store>(), StoreKeys::SkipLevel, 1);
  if (AdsManager* facade = AdsManager::instance.get()) facade->ShowRewardedVideo();
}

void GameManager::AdsNotAvai() {
  // One call serves both notices, whichever of them is open.
  Deactivate(InternetNotAvailable);
  Deactivate(AdsNotAvailable);
}

void GameManager::registerType(TypeRegistry& r) {
  // The two outcome flags are registered through their getters as read-only, so a change of
  // outcome has to go through LevelComplete() or GameOver().
  r.add<GameManager>("GameManager")
      .field("pnLevelComplete", &GameManager::pnLevelComplete)
      .field("pnGamePlay", &GameManager::pnGamePlay)
      .field("pnGameOver", &GameManager::pnGameOver)
      .field("pnPause", &GameManager::pnPause)
      .field("nextButton", &GameManager::nextButton)
      .field("levelManager", &GameManager::levelManager)
      .field("levelComp", &GameManager::levelComp)
      .field("GameComp", &GameManager::GameComp)
      .field("InternetNotAvailable", &GameManager::InternetNotAvailable)
      .field("AdsNotAvailable", &GameManager::AdsNotAvailable)
      .readOnly("isCompleted", &GameManager::completed)
      .readOnly("isOver", &GameManager::over)
      .method("LevelComplete", &GameManager::LevelComplete)
      .method("GameOver", &GameManager::GameOver)
      .method("btn_Next", &GameManager::btn_Next)
      .method("btn_MainMenu", &GameManager::btn_MainMenu)
      .method("btn_Replay", &GameManager::btn_Replay)
      .method("btn_pause", &GameManager::btn_pause)
      .method("btn_resume", &GameManager::btn_resume)
      .method("btn_moreFun", &GameManager::btn_moreFun)
      .method("LevelSkip", &GameManager::LevelSkip)
      .method("AdsNotAvai", &GameManager::AdsNotAvai);
}

}  // namespace hc

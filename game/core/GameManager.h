#pragma once

#include <cstddef>

#include "engine/runtime/World.h"
#include "game/core/LevelManager.h"

namespace hc {

class TypeRegistry;

// The controller of a level in play: its panels and buttons, and the two
// entry points through which everything else ends a level. The first of
// LevelComplete() and GameOver() decides the outcome; later calls change nothing.
class GameManager : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  static inline Handle<GameManager> instance;

  Handle<GameObject> pnLevelComplete;
  Handle<GameObject> pnGamePlay;
  Handle<GameObject> pnGameOver;
  Handle<GameObject> pnPause;
  Handle<GameObject> nextButton;
  Handle<LevelManager> levelManager;
  Handle<GameObject> levelComp;
  Handle<GameObject> GameComp;
  Handle<GameObject> InternetNotAvailable;
  Handle<GameObject> AdsNotAvailable;

  void Start() override;

  void LevelComplete();
  void GameOver();

  void btn_Next();
  void btn_MainMenu();
  void btn_Replay();
  void btn_pause();
  void btn_resume();
  void btn_moreFun() {}
  void LevelSkip();
  void AdsNotAvai();

  bool completed() const { return isCompleted; }
  bool over() const { return isOver; }

 private:
  Sequence lateMenuGo();
  Sequence waitGameOver();
  Sequence waitlevelComplete();
  std::size_t levelCount() const;
  void showInterstitial();
  void unlockNextLevel();

  bool isCompleted = false;
  bool isOver = false;
};

}  // namespace hc

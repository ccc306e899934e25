#include "game/core/CoreTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/core/AdsManager.h"
#include "game/core/Dialoges.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/MissionUI.h"
#include "game/core/ScoreScript.h"

namespace hc {

void registerCoreTypes(TypeRegistry& r) {
  r.add<LevelManager>("LevelManager")
      .field("Levels", &LevelManager::Levels)
      .field("Player", &LevelManager::Player)
      .field("respawnPlayer", &LevelManager::respawnPlayer)
      .field("playerSpawns", &LevelManager::playerSpawns)
      .field("testLevel", &LevelManager::testLevel)
      .field("testLevelNum", &LevelManager::testLevelNum)
      .readOnly("curLevel", &LevelManager::activatedLevel);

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

  r.add<AdsManager>("AdsManager")
      .method("ShowBanner", &AdsManager::ShowBanner)
      .method("HideBanner", &AdsManager::HideBanner)
      .method("ShowInterstitial", &AdsManager::ShowInterstitial)
      .method("ShowRewardedVideo", &AdsManager::ShowRewardedVideo)
      .method("CompleteMethod", &AdsManager::CompleteMethod);
  r.add<InitializePlaymakerAds>("InitializePlaymakerAds");

  r.add<Dialoges>("Dialoges")
      .field("Dialouge1", &Dialoges::Dialouge1)
      .field("Dialouge2", &Dialoges::Dialouge2)
      .field("Dialouge3", &Dialoges::Dialouge3)
      .field("Dialouge4", &Dialoges::Dialouge4)
      .method("Dialoge1On", &Dialoges::Dialoge1On)
      .method("Dialoge2On", &Dialoges::Dialoge2On)
      .method("Dialoge3On", &Dialoges::Dialoge3On)
      .method("Dialoge4On", &Dialoges::Dialoge4On)
      .method("Dialogesoff", &Dialoges::Dialogesoff);

  r.add<MissionUI>("MissionUI")
      .field("txtMission", &MissionUI::txtMission)
      .field("panelMission", &MissionUI::panelMission)
      .field("missions", &MissionUI::missions)
      .method("btnCloseBriefing", &MissionUI::btnCloseBriefing)
      .method("btnOpenBriefing", &MissionUI::btnOpenBriefing);

  r.add<ScoreScript>("ScoreScript")
      .field("scoreobjects", &ScoreScript::scoreobjects)
      .field("score", &ScoreScript::score)
      .field("currentscore", &ScoreScript::currentscore)
      .field("textScore", &ScoreScript::textScore)
      .readOnly("curentindex", &ScoreScript::shownIndex)
      .method("Coinsadd", &ScoreScript::Coinsadd)
      .method("NewRandomObject", &ScoreScript::NewRandomObject);
}

}  // namespace hc

/*
 * Passes one registry to each game flow component in turn. InitializePlaymakerAds needs its own
 * line although it shares a header with AdsManager, since each class registers only itself.
 */
#include "game/core/CoreTypes.h"

#include "game/core/AdsManager.h"
#include "game/core/CheckPoint.h"
#include "game/core/Dialoges.h"
#include "game/core/GameManager.h"
#include "game/core/LevelCompleteEnemy.h"
#include "game/core/LevelCompletePlayer.h"
#include "game/core/LevelManager.h"
#include "game/core/MissionUI.h"
#include "game/core/PlayNextScene.h"
#include "game/core/ScoreScript.h"

namespace hc {

void registerCoreTypes(TypeRegistry& r) {
  LevelManager::registerType(r);
  GameManager::registerType(r);
  AdsManager::registerType(r);
  InitializePlaymakerAds::registerType(r);
  Dialoges::registerType(r);
  MissionUI::registerType(r);
  ScoreScript::registerType(r);
  CheckPoint::registerType(r);
  LevelCompletePlayer::registerType(r);
  LevelCompleteEnemy::registerType(r);
  PlayNextScene::registerType(r);
}

}  // namespace hc

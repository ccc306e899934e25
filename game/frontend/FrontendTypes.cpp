/*
 * Gathers the registration of the front-end components into one call, which hands the same
 * registry to each class in turn.
 */
#include "game/frontend/FrontendTypes.h"

#include "game/frontend/DontDestroyOnLoad.h"
#include "game/frontend/KeyPressPaused.h"
#include "game/frontend/LevelSelection.h"
#include "game/frontend/LoadingScene.h"
#include "game/frontend/MainMenuUI.h"
#include "game/frontend/Ponit.h"
#include "game/frontend/SettingRow.h"
#include "game/frontend/SplashScene.h"
#include "game/frontend/WheelMover.h"

namespace hc {

// A new front-end component needs its own line here, or this call leaves its type unregistered.
void registerFrontendTypes(TypeRegistry& r) {
  MainMenuUI::registerType(r);
  LevelSelection::registerType(r);
  LoadingScene::registerType(r);
  SplashScene::registerType(r);
  DontDestroyOnLoad::registerType(r);
  KeyPressPaused::registerType(r);
  WheelMover::registerType(r);
  Ponit::registerType(r);
  SettingRow::registerType(r);
}

}  // namespace hc

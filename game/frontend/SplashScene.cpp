/*
 * Calls LevelSelection::startDialog on the first frame, then starts a coroutine that waits three
 * seconds and loads the scene named MainMenu.
 */
#include "game/frontend/SplashScene.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/frontend/LevelSelection.h"

namespace hc {
namespace {
constexpr double kSplashLength = 3.0;
}  // namespace

void SplashScene::Start() {
  LevelSelection::startDialog(world());
  StartSequence(LoadMenu());
}

Sequence SplashScene::LoadMenu() {
  co_await Wait(kSplashLength);
  world().scenes().LoadScene("MainMenu");
}

void SplashScene::registerType(TypeRegistry& r) {
  r.add<SplashScene>("SplashScene");
}

}  // namespace hc

#include "game/frontend/LoadingScene.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/frontend/LevelSelection.h"

namespace hc {

void LoadingScene::Start() {
  world().time().setTimeScale(1.0f);  // a replay from the pause panel arrives at 0
  LevelSelection::startDialog(world());
  world().scenes().LoadScene("GamePlay");
}

void LoadingScene::registerType(TypeRegistry& r) {
  r.add<LoadingScene>("LoadingScene");
}

}  // namespace hc

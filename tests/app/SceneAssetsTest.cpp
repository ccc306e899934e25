// Every scene the game ships loads: a fault in scene data fails here, not in
// front of a player.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/Game.h"
#include "app/HeadlessBackends.h"
#include "engine/scene/SceneError.h"
#include "engine/scene/SceneFiles.h"

namespace hc {
namespace {

TEST(SceneAssets, EveryShippedSceneBuilds) {
  GameConfig config;
  config.assetsDir = HC_ASSETS_DIR;
  config.dataDir =
      std::filesystem::temp_directory_path() / ("hc-scene-assets-" + std::to_string(::getpid()));
  Game game(config, headlessBackends);
  int scenes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(config.assetsDir / "scenes")) {
    if (entry.path().extension() != ".json") continue;
    ++scenes;
    const std::string name = entry.path().stem().string();
    try {
      game.sceneFiles().check(name, game.world().layers());
    } catch (const SceneError& e) {
      ADD_FAILURE() << e.what();
    }
  }
  EXPECT_GE(scenes, 5);
  std::filesystem::remove_all(config.dataDir);
}

}  // namespace
}  // namespace hc

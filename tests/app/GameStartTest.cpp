/*
 * Starts the whole game on headless backends to check which scene it begins with and how it
 * refuses to start. Each game gets its own data folder below a scratch folder that is removed
 * after the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "app/Game.h"
#include "app/HeadlessBackends.h"

namespace hc {
namespace {

class GameStartTest : public ::testing::Test {
 protected:
  // Runs after the test body, when its games are already destroyed and no longer use the folder.
  void TearDown() override { std::filesystem::remove_all(scratch_); }
  std::unique_ptr<Game> game(const std::filesystem::path& assets) {
    GameConfig config;
    config.assetsDir = assets;
    config.dataDir = scratch_ / "data";
    return std::make_unique<Game>(config, headlessBackends);
  }
  std::string refusal(Game& g, const std::string& scene) {
    try {
      g.start(scene);
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    // An empty text means that the scene started.
    return "";
  }
  // The process id keeps test processes that run at the same time out of each other's folder.
  std::filesystem::path scratch_ =
      std::filesystem::temp_directory_path() / ("hc-start-" + std::to_string(::getpid()));
};

TEST_F(GameStartTest, WithoutASceneTheProjectsFirstSceneStarts) {
  auto g = game(HC_ASSETS_DIR);
  g->start();
  g->frame(1.0 / 60.0);
  EXPECT_EQ(g->world().scenes().activeSceneName(), "Splash");
}

TEST_F(GameStartTest, ASceneThatCannotStartIsNamed) {
  EXPECT_EQ(refusal(*game(HC_ASSETS_DIR), "Attic"), "there is no scene \"Attic\"");
  // This assets folder exists but is empty, so no settings file can supply a first scene.
  std::filesystem::create_directories(scratch_ / "assets");
  const std::string noProject = refusal(*game(scratch_ / "assets"), "");
  EXPECT_NE(noProject.find("no scene to start: give --scene, or name \"firstScene\" in"),
            std::string::npos)
      << noProject;
}

}  // namespace
}  // namespace hc

/*
 * Each test plays a whole headless game of its own: SetUp empties a scratch folder, starts the
 * "Sandbox" scene and runs one frame, and TearDown destroys the game before deleting the folder.
 * Time moves only when a test calls frames or seconds, so scripted input has to be set before the
 * frame that should read it.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Game.h"
#include "app/HeadlessBackends.h"
#include "engine/audio/AudioBackend.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Store.h"
#include "engine/services/AdsProvider.h"
#include "tests/game/player/ObjectLookup.h"

namespace hc::test {

// The sandbox house running headless, with real physics and navigation, its
// own scratch save folder, and scripted input.
class SandboxGame : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    dataDir_ = std::filesystem::temp_directory_path() /
               ("housecaper-sandbox-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir_);
    GameConfig config;
    config.assetsDir = HC_ASSETS_DIR;
    config.dataDir = dataDir_;
    game_ = std::make_unique<Game>(config, headlessBackends);
    // A throw here fails SetUp, and googletest then skips the test body but still runs TearDown.
    ASSERT_NO_THROW(game_->start("Sandbox"));
    frames(1);  // loads the scene and runs its first frame
  }
  void TearDown() override {
    game_.reset();
    std::filesystem::remove_all(dataDir_);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) game_->frame(kFrame);
  }
  // Rounds to the nearest frame: 1.1 s gives 66. Without the half, a quotient just under 66 would
  // be cut to 65.
  void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

  World& world() { return game_->world(); }
  ScriptedInput& input() { return game_->input().scripted(); }
  GameObject& object(const std::string& path) { return objectAt(world(), path); }
  template <class T>
  T& component(const std::string& path) {
    return componentAt<T>(world(), path);
  }
  std::size_t logCount(const std::string& line) {
    const auto& lines = world().log().lines();
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
  }

  std::filesystem::path dataDir_;
  std::unique_ptr<Game> game_;
};

}  // namespace hc::test

#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Store.h"
#include "engine/services/RecordingAdsProvider.h"
#include "engine/ui/Text.h"
#include "game/core/Dialoges.h"
#include "game/core/GameManager.h"

namespace hc::test {

// A headless game with recording devices and its own scratch save folder.
class GameplayFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    dataDir_ = std::filesystem::temp_directory_path() /
               ("housecaper-core-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir_);
  }
  void TearDown() override {
    game_.reset();
    std::filesystem::remove_all(dataDir_);
  }

  // `extraModules` add test-only component types to the game's own.
  Game& makeGame(const std::vector<TypeModule>& extraModules = {}) {
    game_.reset();
    Backends backends;
    auto platform = std::make_unique<HeadlessPlatform>();
    auto ads = std::make_unique<RecordingAdsProvider>();
    auto audio = std::make_unique<NullAudioBackend>();
    platform_ = platform.get();
    ads_ = ads.get();
    audio_ = audio.get();
    backends.platform = std::move(platform);
    backends.ads = std::move(ads);
    backends.audio = std::move(audio);
    GameConfig config;
    config.assetsDir = HC_ASSETS_DIR;
    config.dataDir = dataDir_;
    config.configDir = dataDir_;  // the shipped settings only, never the developer's own
    config.modules.insert(config.modules.end(), extraModules.begin(), extraModules.end());
    game_ = std::make_unique<Game>(config, [&](World&) { return std::move(backends); });
    return *game_;
  }

  // Starts the gameplay scene at a stored level, as the loading screen does.
  Game& play(int level, int unlocked = 1) {
    if (!game_) makeGame();
    store().setInt("level", level);
    store().setInt("levelUnlock", unlocked);
    load("GamePlay");
    return *game_;
  }
  // The same, then the level's opening pop-up closed as the player does, so
  // game time runs.
  Game& playPastBriefing(int level, int unlocked = 1) {
    play(level, unlocked);
    if (Dialoges* pop_ups = Dialoges::instance.get()) pop_ups->Dialogesoff();
    return *game_;
  }
  void load(const std::string& scene) {
    ASSERT_TRUE(game_->world().scenes().LoadScene(scene));
    frames(1);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) game_->frame(kFrame);
  }
  void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

  World& world() { return game_->world(); }
  Store& store() { return game_->store(); }
  GameManager& flow() { return *GameManager::instance; }
  bool active(const std::string& path) {
    const GameObject* o = world().findPath(path);
    return o && o->activeInHierarchy();
  }
  // What the progress file holds under `key` right now, read beside the
  // running game's own connection: what a crash at this moment would keep.
  std::optional<int> onDisk(const char* key) {
    sqlite3* db = nullptr;
    const auto file = dataDir_ / Store::kFileName;
    std::optional<int> value;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT value FROM progress WHERE key = ?1", -1, &select, nullptr) ==
            SQLITE_OK) {
      sqlite3_bind_text(select, 1, key, -1, SQLITE_STATIC);
      if (sqlite3_step(select) == SQLITE_ROW) value = sqlite3_column_int(select, 0);
    }
    EXPECT_NE(select, nullptr) << "no progress table in " << file;
    sqlite3_finalize(select);
    sqlite3_close(db);
    return value;
  }
  std::size_t logCount(const std::string& line) {
    const auto& lines = world().log().lines();
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
  }
  std::size_t adsCalls(const std::string& call) {
    const auto& calls = ads_->calls();
    return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
  }

  std::filesystem::path dataDir_;
  std::unique_ptr<Game> game_;
  HeadlessPlatform* platform_ = nullptr;
  RecordingAdsProvider* ads_ = nullptr;
  NullAudioBackend* audio_ = nullptr;
};

}  // namespace hc::test

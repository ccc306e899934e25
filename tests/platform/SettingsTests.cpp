/*
 * Tests settings that come in layers: shipped defaults at the bottom, the user's saved file above
 * them, and values set for one run on top. The fixture writes the shipped file, a test adds a user
 * file where it needs one, and load() reads both from disk, so a second load shows what save()
 * really wrote. PlayerSettings is tested as the typed, range-limited view of those layers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/platform/PlayerSettings.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Log.h"

namespace fs = std::filesystem;
using namespace hc;

namespace {

// The shipped defaults and a user's folder, in a folder of this run's own.
class SettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_);
    // The shipped file opens with a comment line, so the loader has to accept more than strict
    // JSON.
    std::ofstream(defaults_) << R"(// shipped
      { "storeListingUrl": "https://shop.example", "musicVolume": 0.5, "vsync": true })";
  }
  void TearDown() override { fs::remove_all(root_); }
  Settings load() { return Settings::load(defaults_, user_, log_); }

  fs::path root_ = fs::temp_directory_path() / ("hc-settings-" + std::to_string(::getpid()));
  fs::path defaults_ = root_ / "shipped.json";
  // SetUp does not create these folders, so loading without a user file and saving into a missing
  // folder are both covered.
  fs::path user_ = root_ / "config" / "housecaper" / Settings::kFileName;
  Log log_;
};

TEST_F(SettingsTest, TheUsersValuesSitOverTheDefaultsAndARunsOverBoth) {
  fs::create_directories(user_.parent_path());
  // The 7 is a valid setting of the wrong kind for a link, so it draws no log line and text()
  // falls through to the shipped value. Only the list is reported.
  std::ofstream(user_) << R"({ "musicVolume": 0.25, "storeListingUrl": 7, "textSize": [1] })";
  Settings s = load();
  ASSERT_EQ(log_.size(), 1u);  // the list is neither text, number nor true/false
  EXPECT_NE(log_.lines()[0].find("\"textSize\""), std::string::npos);
  EXPECT_DOUBLE_EQ(s.number("musicVolume", 1.0), 0.25);
  EXPECT_EQ(s.text("storeListingUrl"), "https://shop.example");  // a number is no link
  EXPECT_TRUE(s.flag("vsync", false));
  EXPECT_FALSE(s.flag("musicVolume", false));  // of another kind: the fallback
  EXPECT_DOUBLE_EQ(s.number("missing", 3.0), 3.0);

  s.setForThisRun("vsync", false);
  EXPECT_FALSE(s.flag("vsync", true));
  // If set() left the value for this run in place, that false would still hide the new true.
  s.set("vsync", true);  // the player's choice ends this run's
  EXPECT_TRUE(s.flag("vsync", false));
}

TEST_F(SettingsTest, SavedValuesComeBackOnTheNextLoadAndThisRunsAreNotSaved) {
  Settings s = load();
  s.set("musicVolume", 0.3);
  s.set("invertY", true);
  s.set("storeListingUrl", std::string("https://mirror.example"));
  s.setForThisRun("fullscreen", true);
  ASSERT_TRUE(s.save(log_));  // makes the config folder
  // The new contents go through a neighbouring .part file, which must be gone after a successful
  // save.
  EXPECT_FALSE(fs::exists(user_.string() + ".part"));

  const Settings again = load();
  EXPECT_TRUE(log_.lines().empty());
  EXPECT_DOUBLE_EQ(again.number("musicVolume", 1.0), 0.3);
  EXPECT_TRUE(again.flag("invertY", false));
  EXPECT_EQ(again.text("storeListingUrl"), "https://mirror.example");
  EXPECT_FALSE(again.flag("fullscreen", false));
}

TEST_F(SettingsTest, ASaveThatCannotBeWrittenSaysSoAndKeepsTheOldFile) {
  fs::create_directories(user_.parent_path());
  std::ofstream(user_) << R"({ "musicVolume": 0.4 })";
  Settings s = load();
  // A folder with that name makes opening the file for writing fail even for root, which
  // permission bits would not.
  fs::create_directories(user_.string() + ".part");  // in the way of the new file
  s.set("musicVolume", 0.9);
  EXPECT_FALSE(s.save(log_));
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_.lines()[0].find("could not write " + user_.string()), std::string::npos);
  EXPECT_DOUBLE_EQ(s.number("musicVolume", 0.0), 0.9);  // still in force this run
  EXPECT_DOUBLE_EQ(load().number("musicVolume", 0.0), 0.4);
}

TEST_F(SettingsTest, PlayerSettingsHaveDefaultsAndStayInTheirRanges) {
  Settings s = load();
  // The game's defaults fill only what the shipped file lacks: music volume stays 0.5, while the
  // field of view comes from PlayerSettings.
  PlayerSettings::addDefaults(s);
  const PlayerSettings shipped = PlayerSettings::read(s);
  EXPECT_FLOAT_EQ(shipped.musicVolume, 0.5f);  // the shipped file's, over the game's own
  EXPECT_FLOAT_EQ(shipped.fieldOfView, PlayerSettings{}.fieldOfView);
  EXPECT_TRUE(shipped.headBob);
  // Out-of-range values are accepted by set() and limited on reading: 4.0 becomes 1, -30 becomes
  // 40, and a sensitivity of 0 is raised above zero.
  s.set(std::string(PlayerSettings::kEffectsVolume), 4.0);
  s.set(std::string(PlayerSettings::kFieldOfView), -30.0);
  s.set(std::string(PlayerSettings::kMouseSensitivity), 0.0);
  const PlayerSettings edited = PlayerSettings::read(s);
  EXPECT_FLOAT_EQ(edited.effectsVolume, 1.0f);
  EXPECT_FLOAT_EQ(edited.fieldOfView, 40.0f);
  EXPECT_GT(edited.mouseSensitivity, 0.0f);
}

}  // namespace

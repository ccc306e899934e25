// The game opened in a real window (under Xvfb) shows the room, not a blank
// frame, and with --touch the on-screen touch controls over it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

bool onPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

struct Frame {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  unsigned colourAt(double fx, double fy) const {
    const auto i = 3 * (static_cast<int>(fy * height) * width + static_cast<int>(fx * width));
    return rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2];
  }
};

class WindowScreenshot : public testing::Test {
 protected:
  void SetUp() override {
    if (!onPath("xvfb-run"))
      GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps.sh brings it)";
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // A scene (the sandbox by default) after two seconds in a 1280x720 window.
  Frame shoot(const std::string& name, const std::string& options = "",
              const std::string& scene = "Sandbox") {
    const auto png = dir_ / (name + ".png");
    const auto out = dir_ / (name + ".txt");
    const std::string command = std::string("xvfb-run -a -s '-screen 0 1280x720x24' ") +
                                HC_GAME_BINARY + " --scene " + scene + " --screenshot " +
                                png.string() + " --after 2 --data-dir " + dir_.string() + " " +
                                options + " >" + out.string() + " 2>&1";
    Frame frame;
    if (std::system(command.c_str()) != 0) {
      ADD_FAILURE() << "see " << out;
      return frame;
    }
    int channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &frame.width, &frame.height, &channels, 3);
    if (!pixels) {
      ADD_FAILURE() << "not a readable PNG: " << png;
      return frame;
    }
    frame.rgb.assign(pixels, pixels + 3 * frame.width * frame.height);
    stbi_image_free(pixels);
    return frame;
  }

  // Progress saved before the shot, through a scenario on the same folder.
  void saveProgress(const std::string& storeLines) {
    const auto script = dir_ / "progress.scenario";
    std::ofstream(script) << storeLines << "store flush\n";
    const std::string command = std::string(HC_GAME_BINARY) + " --scenario " + script.string() +
                                " --data-dir " + dir_.string() + " >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }

  const std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() / ("hc-shot-" + std::to_string(::getpid()));
};

TEST_F(WindowScreenshot, SandboxFrameIsNotASingleColour) {
  const Frame frame = shoot("plain");
  ASSERT_FALSE(frame.rgb.empty());
  std::set<unsigned> colours;
  for (std::size_t i = 0; i + 2 < frame.rgb.size(); i += 3 * 97)
    colours.insert(frame.rgb[i] << 16 | frame.rgb[i + 1] << 8 | frame.rgb[i + 2]);
  EXPECT_EQ(frame.width, 1280);
  EXPECT_GT(colours.size(), 20u) << "the frame is (nearly) one colour";
}

// The fire button and the resting stick, where a 16:9 layout puts them,
// appear only with --touch; the rest of the view is the same.
TEST_F(WindowScreenshot, TouchFlagShowsTheTouchControls) {
  const Frame plain = shoot("plain");
  const Frame touch = shoot("touch", "--touch");
  ASSERT_FALSE(plain.rgb.empty());
  ASSERT_FALSE(touch.rgb.empty());
  EXPECT_NE(touch.colourAt(0.904, 0.77), plain.colourAt(0.904, 0.77)) << "no fire button";
  EXPECT_NE(touch.colourAt(0.135, 0.74), plain.colourAt(0.135, 0.74)) << "no stick";
  EXPECT_EQ(touch.colourAt(0.5, 0.3), plain.colourAt(0.5, 0.3)) << "the view itself changed";
}

bool orange(unsigned rgb) {
  const unsigned r = rgb >> 16, g = rgb >> 8 & 0xFF, b = rgb & 0xFF;
  return r > 200 && g > 100 && g < 180 && b < 80;
}

// The menus are drawn from their scenes: the main menu's PLAY button, and a
// level grid whose first level is open and whose second shows its padlock.
TEST_F(WindowScreenshot, MenusShowTheirButtonsAndLockedLevelsTheirPadlock) {
  saveProgress("store set privacy 1\nstore set levelUnlock 1\n");
  const Frame menu = shoot("menu", "", "MainMenu");
  const Frame grid = shoot("grid", "", "LevelSelection");
  ASSERT_FALSE(menu.rgb.empty());
  ASSERT_FALSE(grid.rgb.empty());
  EXPECT_TRUE(orange(menu.colourAt(0.2, 0.36))) << "no PLAY button";
  EXPECT_TRUE(orange(grid.colourAt(0.215, 0.21))) << "level 1 is not drawn open";
  EXPECT_FALSE(orange(grid.colourAt(0.34, 0.21))) << "level 2 is not drawn locked";
  const unsigned padlock = grid.colourAt(0.3775, 0.27);       // the padlock's body on level 2
  EXPECT_GT(padlock >> 16, 150u) << "no padlock on level 2";  // gold on a dark veil
}

// --resolution sizes the window (and so the screenshot); --quit-after closes
// it after that much real time with the progress saved as on a normal close:
// the menu's visit counter is on disk for the next run.
TEST_F(WindowScreenshot, TheWindowTakesItsSizeFromTheCommandLineAndQuitsAfterItsTime) {
  const Frame small = shoot("small", "--resolution 640x360 --windowed", "MainMenu");
  EXPECT_EQ(small.width, 640);
  EXPECT_EQ(small.height, 360);

  const auto quitting = dir_ / "quit";
  const std::string run = std::string("timeout 60 xvfb-run -a -s '-screen 0 1280x720x24' ") +
                          HC_GAME_BINARY + " --scene MainMenu --quit-after 0.5 --data-dir " +
                          quitting.string() + " >" + (dir_ / "quit.txt").string() + " 2>&1";
  ASSERT_EQ(std::system(run.c_str()), 0) << "see " << dir_ / "quit.txt";
  const auto script = dir_ / "visits.scenario";
  std::ofstream(script) << "store expect rateUs 2\n";
  const std::string check = std::string(HC_GAME_BINARY) + " --scenario " + script.string() +
                            " --data-dir " + quitting.string() + " >/dev/null";
  EXPECT_EQ(std::system(check.c_str()), 0);
}

}  // namespace

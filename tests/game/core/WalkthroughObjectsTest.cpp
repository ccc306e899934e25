#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/game/core/GameplayFixture.h"

namespace hc::test {
namespace {

namespace fs = std::filesystem;

// Every object a level's walkthrough walks to, looks at, clicks or expects
// is in the game-play scene with that level up: a renamed house object,
// item, trap or goal fails here with the walkthrough's line and the path.
// (What the level's scripts and traps refer to is checked by the scene
// load itself, which refuses a reference to nothing.)
struct ObjectUse {
  int line;
  std::string path;
};

// The commands whose argument is an object path (a walk target may also be
// a point, written x,y,z).
std::vector<ObjectUse> objectsUsed(const fs::path& script) {
  static const std::regex pathCommand(
      R"(^\s*(walk-to|look-at|click|type|expect (active|inactive|clickable|unclickable|position))\s+(\S+))");
  static const std::regex point(R"(^-?[0-9.]+,-?[0-9.]+,-?[0-9.]+$)");
  std::vector<ObjectUse> uses;
  std::ifstream in(script);
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    std::smatch m;
    if (!std::regex_search(text, m, pathCommand)) continue;
    const std::string target = m[3].str();
    if (!std::regex_match(target, point)) uses.push_back({line, target});
  }
  return uses;
}

int levelOf(const fs::path& script) {
  return std::stoi(script.filename().string().substr(5, 2));
}

std::vector<fs::path> walkthroughs() {
  std::vector<fs::path> scripts;
  for (const auto& entry : fs::directory_iterator(fs::path(HC_ASSETS_DIR) / "walkthroughs")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("level", 0) == 0 && entry.path().extension() == ".scenario")
      scripts.push_back(entry.path());
  }
  std::sort(scripts.begin(), scripts.end());
  return scripts;
}

class WalkthroughObjects : public GameplayFixture {};

TEST_F(WalkthroughObjects, EveryObjectAWalkthroughUsesIsInItsLevel) {
  const std::vector<fs::path> scripts = walkthroughs();
  ASSERT_FALSE(scripts.empty());
  for (const fs::path& script : scripts) {
    const int level = levelOf(script);
    makeGame();
    play(level, level);
    for (const ObjectUse& use : objectsUsed(script)) {
      EXPECT_NE(world().findPath(use.path), nullptr)
          << script.filename().string() << ":" << use.line << ": no object at " << use.path;
    }
  }
}

// The reader itself: paths are taken, points and other commands are not.
TEST(WalkthroughObjectReader, TakesObjectPathsOnly) {
  const fs::path file = fs::temp_directory_path() /
                        ("walkthrough-objects-reader-" + std::to_string(::getpid()) + ".scenario");
  {
    std::ofstream out(file);
    out << "# walk-to Not/This\nwalk-to House/Marks/Porch\nwalk-to 1.5,0,-2\n"
           "look-at Level02/Apple 3\nclick Canvas/x/btn\npress F\nexpect active Level02/CP2\n"
           "expect won\nexpect position Player [0, 0, 0] 1\n";
  }
  std::vector<std::string> paths;
  for (const ObjectUse& use : objectsUsed(file)) paths.push_back(use.path);
  fs::remove(file);
  EXPECT_EQ(paths, (std::vector<std::string>{"House/Marks/Porch", "Level02/Apple", "Canvas/x/btn",
                                             "Level02/CP2", "Player"}));
}

}  // namespace
}  // namespace hc::test

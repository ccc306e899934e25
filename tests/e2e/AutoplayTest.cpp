// Autoplay as a player runs it: through the menus, level by level, on a
// store that the next run carries on from.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/e2e/GameProcess.h"

namespace {

using namespace hc::e2e;

const std::string kFixtures = HC_E2E_FIXTURES;

class AutoplayTest : public ProcessTest {
 protected:
  struct Run {
    int exitCode;
    std::string out, err;
  };
  // A headless autoplay of the fixture walkthroughs in `folder`, on this test's store.
  Run autoplay(const std::string& name, const std::string& folder,
               std::vector<std::string> more = {}) {
    std::vector<std::string> args{"--autoplay",     "--headless",
                                  "--walkthroughs", kFixtures + "/" + folder,
                                  "--data-dir",     (dir_ / "data").string()};
    args.insert(args.end(), more.begin(), more.end());
    GameProcess game(dir_, name, args);
    const int status = game.wait();
    EXPECT_TRUE(WIFEXITED(status)) << "status " << status;
    return {WEXITSTATUS(status), game.out(), game.err()};
  }
  std::optional<int> stored(const char* key) const {
    return storedValue(dir_ / "data" / "progress.db", key);
  }
};

const std::string kWon = "won, [0-9]+\\.[0-9] simulated s, [0-9]+\\.[0-9]{2} wall s\n";
std::string stopsAt(int level, const std::string& folder) {
  return "level " + std::to_string(level) + " has no walkthrough \\(.*" + folder + "/level0" +
         std::to_string(level) + "\\.scenario\\): autoplay stops here\n";
}

// From a fresh store levels 1 and 2 are won and it stops at 3; a second run
// on the same store starts at the saved level, 3, and stops there at once.
TEST_F(AutoplayTest, PlaysFromTheStoredLevelUntilOneHasNoWalkthrough) {
  const Run first = autoplay("first", "autoplay_won");
  EXPECT_EQ(first.exitCode, 0) << first.err;
  EXPECT_TRUE(std::regex_match(
      first.out, std::regex("level 1 " + kWon + "level 2 " + kWon + stopsAt(3, "autoplay_won"))))
      << first.out;
  EXPECT_EQ(stored("level"), 3);
  EXPECT_EQ(stored("levelUnlock"), 3);

  const Run second = autoplay("second", "autoplay_won");
  EXPECT_EQ(second.exitCode, 0) << second.err;
  EXPECT_TRUE(std::regex_match(second.out, std::regex(stopsAt(3, "autoplay_won")))) << second.out;
}

TEST_F(AutoplayTest, OneLevelAskedForIsReachedAndPlayedAlone) {
  const Run run = autoplay("only", "autoplay_won", {"--level", "2"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(std::regex_match(run.out, std::regex("level 2 " + kWon))) << run.out;
  EXPECT_EQ(stored("levelUnlock"), 3);
}

// A walkthrough given for a level passes on its own lines, whatever the
// ending; it needs the level it plays.
TEST_F(AutoplayTest, AGivenWalkthroughPassesWhenEveryLineDoes) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    const char* out;
  };
  const std::string won = kFixtures + "/autoplay_won/level02.scenario";
  const std::string notWon = kFixtures + "/autoplay_lost/level01.scenario";
  for (const Case& c :
       {Case{"passes", {"--level", "1", "--walkthrough", won}, 0, "level 1 won, "},
        Case{"fails", {"--level", "1", "--walkthrough", notWon}, 1, "level 1 lost, "},
        Case{"no_level", {"--walkthrough", won}, 2, ""}}) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_ / "data");
    const Run run = autoplay(c.name, "autoplay_won", c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_EQ(run.out.rfind(c.out, 0), 0u) << run.out;
  }
}

// A level not won ends the run with status 1, the walkthrough's failed line
// on standard error; so does a walkthrough that plays by anything but inputs.
TEST_F(AutoplayTest, ALevelNotWonStopsTheRunAndFailsIt) {
  struct Case {
    const char* folder;
    const char* says;
  };
  for (const Case& c :
       {Case{"autoplay_lost",
             "level01.scenario:4: expect won\n  expected the level won, but "
             "neither the level-complete nor the game-over panel is up"},
        Case{"autoplay_cheat", "a walkthrough plays by player inputs only; \"call\" is not one"}}) {
    SCOPED_TRACE(c.folder);
    fs::remove_all(dir_ / "data");
    const Run run = autoplay(c.folder, c.folder);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(std::regex_match(run.out,
                                 std::regex("level 1 lost, [0-9.]+ simulated s, [0-9.]+ wall s\n")))
        << run.out;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(stored("levelUnlock").value_or(1), 1) << "nothing was unlocked";
  }
}

}  // namespace

/*
 * Runs short scenario scripts against a real game with headless backends and compares the result
 * code and the text written to two streams. A script that passes returns 0 and leaves a summary on
 * the output stream; one that fails returns 1 and leaves a report on the error stream. The game
 * keeps its store in a data folder, so the fixture wipes that folder and builds a new game
 * whenever a script must not see what an earlier one left behind.
 */
#include "app/ScenarioRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <unistd.h>

#include "app/Game.h"
#include "app/HeadlessBackends.h"

namespace hc {
namespace {

class ScenarioRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override { freshGame(); }
  void freshGame() {
    // The old game goes first, so that it is not using its data folder when the folder is deleted,
    // and the new one is made last, so that it finds none.
    game_.reset();
    std::filesystem::remove_all(dataDir_);
    // Both streams outlive the game, and without this a report would still contain the text of the
    // previous case.
    out_.str("");
    err_.str("");
    GameConfig config;
    config.assetsDir = HC_ASSETS_DIR;
    config.dataDir = dataDir_;
    game_ = std::make_unique<Game>(config, headlessBackends);
  }
  void TearDown() override {
    game_.reset();
    std::filesystem::remove_all(dataDir_);
  }
  // Gives the runner frames of a sixtieth of a second and the name that opens each report. The
  // game stays as it is between calls, so a second run would go on where the first stopped.
  int run(const std::vector<std::string>& lines) {
    ScenarioRunner runner(*game_, 1.0 / 60.0, out_, err_);
    return runner.runLines(lines, HC_ASSETS_DIR, "test.scenario");
  }

  const std::filesystem::path dataDir_ =
      std::filesystem::temp_directory_path() / ("hc-scenario-" + std::to_string(::getpid()));
  std::unique_ptr<Game> game_;
  std::ostringstream out_;
  std::ostringstream err_;
};

// Ten lines go in and eight are counted, because the comment and the empty line are skipped. The
// level stored before the load is the one the scene then takes up, as the last line checks.
TEST_F(ScenarioRunnerTest, PassingScriptSaysHowManyLinesPassed) {
  EXPECT_EQ(
      run({"# comment", "", "store set level 4", "store expect level 4", "store expect level 3..5",
           "store expect privacy missing", "load GamePlay", "expect scene GamePlay",
           "expect log-count \"level *\" 2", "expect field GameFlow#LevelManager.curLevel 4"}),
      0);
  EXPECT_EQ(out_.str(), "test.scenario: 8 passed, 0 failed\n");
}

TEST_F(ScenarioRunnerTest, SwitchesObjectsAndChecksWhereTheyAre) {
  // The tolerance is a distance in metres. With 0 the position must match exactly; the last line
  // is 0.25 m off in x and passes with 0.3.
  EXPECT_EQ(run({"load Sandbox", "set active House/Ledge false", "expect inactive House/Ledge",
                 "set active House/Ledge true", "expect active House/Ledge",
                 "expect position House/Ledge [-6.75, 0.5, -4.75] 0",
                 "expect position House/Ledge [-6.5, 0.5, -4.75] 0.3"}),
            0)
      << err_.str();
}

TEST_F(ScenarioRunnerTest, FirstFailureNamesTheLineAndWhatWasSeen) {
  struct Case {
    std::vector<std::string> lines;
    std::string report;
  };
  const Case cases[] = {
      {{"load GamePlay", "expect active Nowhere"},
       "test.scenario:2: expect active Nowhere\n  expected active, but \"Nowhere\" is missing\n"},
      {{"store set score 5", "store expect score 6"},
       "test.scenario:2: store expect score 6\n  expected \"score\" to hold 6, it holds 5\n"},
      {{"store expect level 1"},
       "test.scenario:1: store expect level 1\n  expected \"level\" to hold 1, it holds nothing\n"},
      {{"load GamePlay", "expect field GameFlow#GameManager.isOver true"},
       "test.scenario:2: expect field GameFlow#GameManager.isOver true\n  expected true, seen "
       "false\n"},
      {{"load GamePlay", "click Canvas/pnPause/btnResume"},
       "test.scenario:2: click Canvas/pnPause/btnResume\n  the button \"Canvas/pnPause/btnResume\" "
       "is not "
       "clickable (hidden or switched off)\n"},
      {{"jump around"}, "test.scenario:1: jump around\n  unknown command \"jump\"\n"},
      {{"store set levelUnlcok 3"},
       "test.scenario:1: store set levelUnlcok 3\n  the game keeps no store key \"levelUnlcok\"\n"},
      {{"load Nowhere"}, "test.scenario:1: load Nowhere\n  there is no scene \"Nowhere\"\n"},
      {{"load Sandbox", "expect position House/Ledge [0, 0.5, -4.75] 1"},
       "test.scenario:2: expect position House/Ledge [0, 0.5, -4.75] 1\n  expected within 1 m of "
       "[0,0.5,-4.75], it is at [-6.750000, 0.500000, -4.750000], 6.750000 m away\n"},
      {{"load Sandbox", "expect position House/Ledge [0, 0.5] 1"},
       "test.scenario:2: expect position House/Ledge [0, 0.5] 1\n  expect position takes PATH [x, "
       "y, "
       "z] TOLERANCE (three numbers and a distance >= 0)\n"},
      {{"load Sandbox", "expect position House/Ledge [0, 0.5, 0] -1"},
       "test.scenario:2: expect position House/Ledge [0, 0.5, 0] -1\n  expect position takes PATH "
       "[x, "
       "y, z] TOLERANCE (three numbers and a distance >= 0)\n"},
      {{"expect position Nowhere [0, 0, 0] 1"},
       "test.scenario:1: expect position Nowhere [0, 0, 0] 1\n  no object at \"Nowhere\"\n"},
      {{"load Sandbox", "set active House/Ledge maybe"},
       "test.scenario:2: set active House/Ledge maybe\n  set active takes PATH true|false\n"},
      {{"step -1"},
       "test.scenario:1: step -1\n  step needs a whole number of frames from 0 to 36000, got "
       "\"-1\"\n"},
      {{"step 1e3"},
       "test.scenario:1: step 1e3\n  step needs a whole number of frames from 0 to 36000, got "
       "\"1e3\"\n"},
      {{"wait inf"},
       "test.scenario:1: wait inf\n  wait needs a number of seconds from 0 to 600, "
       "got \"inf\"\n"},
      {{"store set level 99999999999"},
       "test.scenario:1: store set level 99999999999\n  store set needs a whole number, got "
       "\"99999999999\"\n"},
      {{"store expect level 1..x"},
       "test.scenario:1: store expect level 1..x\n  store expect needs a whole number, got "
       "\"x\"\n"},
      {{"axis Horizontal nan"},
       "test.scenario:1: axis Horizontal nan\n  axis needs a number from -1000 to 1000, got "
       "\"nan\"\n"},
      {{"expect log-count \"level *\" many"},
       "test.scenario:1: expect log-count \"level *\" many\n  expect log-count needs a whole "
       "number of lines, got \"many\"\n"},
      {{"load GamePlay", "call GameFlow#GameManager.LevelComplete 1.5"},
       "test.scenario:2: call GameFlow#GameManager.LevelComplete 1.5\n  call needs a whole number, "
       "got \"1.5\"\n"},
      {{"load GamePlay", "set field GameFlow#LevelManager.curLevel 1e400"},
       "test.scenario:2: set field GameFlow#LevelManager.curLevel 1e400\n  the value 1e400 is not "
       "usable: at /: a number is too large ([json.exception.out_of_range.406] number overflow "
       "parsing '1e400')\n"},
  };
  for (const Case& c : cases) {
    // Values stored by one case would otherwise reach the next: "store expect level 1" counts on a
    // store that holds no level.
    freshGame();
    EXPECT_EQ(run(c.lines), 1);
    EXPECT_EQ(err_.str(), c.report);
    // A failed script prints no summary, so the output stream stays empty.
    EXPECT_EQ(out_.str(), "");
  }
}

// The wait is measured in game time, which does not advance once the dialogue is on. Without the
// refusal the runner would step frames for ever, waiting for a second that never passes.
TEST_F(ScenarioRunnerTest, WaitRefusesToSpinWhileTimeStandsStill) {
  EXPECT_EQ(run({"load GamePlay", "call GameFlow#Dialoges.Dialoge1On", "wait 1"}), 1);
  EXPECT_NE(err_.str().find("game time stood still"), std::string::npos);
}

}  // namespace
}  // namespace hc

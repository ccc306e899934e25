#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>

#include "app/ScenarioRunner.h"

namespace hc {

class Game;

struct AutoplayPlan {
  std::filesystem::path walkthroughs;  // levelNN.scenario for level NN (01..25)
  std::optional<int> onlyLevel;        // play just this level, reached as a player reaches it
  // With onlyLevel: play this file as its walkthrough instead, which passes
  // when every line does (a walkthrough that loses checks the panel itself).
  std::filesystem::path walkthrough;
};

// Plays the campaign as a person would: from the start-up screen through the
// privacy notice, the main menu and the level grid (pressing their buttons)
// to the stored level, then the walkthrough of each level in turn, pressing
// Next on every win panel. One line per level played on `out`:
// "level N won|lost, S simulated s, W wall s". It stops at the first level
// that is lost or has no walkthrough, saying so.
class Autoplay {
 public:
  // `stepFrame` plays one frame of `frameStep` seconds (in a window it also
  // draws and keeps to time; it throws to stop the run).
  Autoplay(Game& game, std::function<void()> stepFrame, double frameStep, std::ostream& out,
           std::ostream& err);

  // 0 when every level played was won (or, for a walkthrough given, every
  // line passed), 1 otherwise (a level lost, or the menus did not lead to it).
  int run(const AutoplayPlan& plan);

 private:
  int storedLevel(const AutoplayPlan& plan);
  void throughTheMenus(int level);
  void waitUntil(const std::string& what, const std::function<bool()>& ready);
  void waitForScene(const std::string& scene);
  void waitForTheLevel();
  struct LevelPlayed {
    bool everyLinePassed = false;
    bool won = false;
  };
  LevelPlayed playLevel(int level, const std::filesystem::path& walkthrough);
  bool levelEnded();
  bool pressNext();

  Game& game_;
  std::function<void()> stepFrame_;
  std::uint64_t longestWaitFrames_;
  std::ostream& out_;
  std::ostream& err_;
  ScenarioRunner runner_;
};

}  // namespace hc

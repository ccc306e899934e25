#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hc {

struct Options {
  bool headless = false;
  std::string scene;  // empty: the project's first scene
  std::optional<std::uint64_t> frames;
  std::optional<double> seconds;
  double dt = 1.0 / 60.0;
  std::uint64_t seed = 1;
  std::string dataDir;
  bool log = false;
  std::string scenario;
  std::string screenshot;
  double screenshotAfter = 2.0;
  bool touch = false;              // window: show the touch controls from the start
  bool frameStats = false;         // window: print frame time percentiles on exit
  std::optional<bool> fullscreen;  // window: this run's mode over the player's setting
  int width = 0;                   // window size; 0: the default
  int height = 0;
  std::optional<double> quitAfter;  // window: close after this many real seconds
  std::string assetsDir;
  bool autoplay = false;
  std::string walkthroughs;  // empty: the assets' walkthroughs folder
  double speed = 1.0;        // autoplay in a window: times real time
  std::optional<int> level;  // autoplay: just this level
  std::string walkthrough;   // autoplay with level: this file as its walkthrough
  bool help = false;
};

// Parses the command line; on a bad option or value returns the reason.
struct ParseResult {
  std::optional<Options> options;
  std::string error;
};
ParseResult parseCommandLine(const std::vector<std::string>& args);
std::string usageText();

}  // namespace hc

#pragma once

#include <functional>

#include "app/CommandLine.h"
#include "app/Game.h"

namespace hc {

// The ways to run the game; each returns the process exit code.
int runHeadless(const Options& options);
int runScenario(const Options& options);
int runWindow(const Options& options);  // without a display: autoplay, headless
// The campaign played by its walkthroughs: in a window at real speed (times
// --speed) when there is a display and no --headless, else headless.
int runAutoplay(const Options& options);
int runAutoplayHeadless(const Options& options);
// Autoplay on a game whose frames `stepFrame` plays.
int playAutoplay(Game& game, const std::function<void()>& stepFrame, const Options& options);

GameConfig configFrom(const Options& options);

}  // namespace hc

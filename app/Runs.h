#pragma once

#include "app/CommandLine.h"
#include "app/Game.h"

namespace hc {

// The three ways to run the game; each returns the process exit code.
int runHeadless(const Options& options);
int runScenario(const Options& options);
int runWindow(const Options& options);

GameConfig configFrom(const Options& options);

}  // namespace hc

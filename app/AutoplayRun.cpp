/*
 * Turns the command-line options into an autoplay plan and runs it, returning 0 for success, 1 for
 * a failed or stopped run and 2 for options that do not fit together. The headless entry builds
 * its own game and ends a run by throwing from the frame step; playAutoplay catches that, so the
 * shutdown after it is still reached.
 */
#include <iostream>

#include "app/Autoplay.h"
#include "app/FrameLoop.h"
#include "app/HeadlessBackends.h"
#include "app/QuitSignals.h"
#include "app/Runs.h"

namespace hc {

int playAutoplay(Game& game, const std::function<void()>& stepFrame, const Options& options) {
  AutoplayPlan plan;
  plan.walkthroughs = options.walkthroughs.empty()
                          ? assetsFolder(options.assetsDir) / "walkthroughs"
                          : std::filesystem::path(options.walkthroughs);
  plan.onlyLevel = options.level;
  plan.walkthrough = options.walkthrough;
  if (!plan.walkthrough.empty() && !plan.onlyLevel) {
    std::cerr << "housecaper: --walkthrough needs --level N (the level it plays)\n";
    return 2;
  }
  Autoplay autoplay(game, stepFrame, options.dt, std::cout, std::cerr);
  try {
    return autoplay.run(plan);
  } catch (const RunStopped&) {
    std::cout << "autoplay stopped before the end\n";
    return 1;
  }
}

int runAutoplayHeadless(const Options& options) {
  const QuitSignals signals;
  Game game(configFrom(options), headlessBackends);
  const auto stepFrame = [&] {
    // Asked before the frame, so no further game time passes once a quit is requested.
    if (signals.requested() || game.platform().quitRequested()) throw RunStopped{};
    game.frame(options.dt);
  };
  const int status = playAutoplay(game, stepFrame, options);
  game.shutdown();
  return status;
}

}  // namespace hc

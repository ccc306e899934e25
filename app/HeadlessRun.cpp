/*
 * Runs the game without a window, either for a fixed number of frames or as a scenario script.
 * Both runs turn Options into a GameConfig and hand Game the same headless backends. runHeadless
 * counts frames until its budget is spent or a quit is asked for, while runScenario lets
 * ScenarioRunner drive the frames and returns its result as the exit code.
 */
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "app/Game.h"
#include "app/HeadlessBackends.h"
#include "app/QuitSignals.h"
#include "app/Runs.h"
#include "app/ScenarioRunner.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Store.h"
#include "engine/services/OfflineAdsProvider.h"

#include <unistd.h>

namespace hc {

GameConfig configFrom(const Options& options) {
  GameConfig config;
  config.assetsDir = assetsFolder(options.assetsDir);
  config.dataDir = options.dataDir;
  config.seed = options.seed;
  config.echoLog = options.log;
  return config;
}

namespace {

// How long a headless run lasts, in frames: --frames, else --seconds of
// frame time, else ten seconds.
std::uint64_t frameBudget(const Options& options) {
  if (options.frames) return *options.frames;
  const double seconds = options.seconds.value_or(10.0);
  // Adding 0.5 rounds to the nearest frame: 10 s at a dt of 0.3 gives 33.33 + 0.5, cut to 33
  // frames.
  return static_cast<std::uint64_t>(seconds / options.dt + 0.5);
}

}  // namespace

Backends headlessBackends(World& world) {
  Backends b;
  b.platform = std::make_unique<HeadlessPlatform>();
  b.ads = std::make_unique<OfflineAdsProvider>(world.service<Store>());
  b.audio = std::make_unique<NullAudioBackend>();
  return b;
}

int runHeadless(const Options& options) {
  GameConfig config = configFrom(options);
  config.retainLog = false;
  // Declared before the game so that it outlives it: a signal during the game's shutdown still
  // only sets the flag.
  const QuitSignals signals;
  Game game(config, headlessBackends);
  game.start(options.scene);
  const std::uint64_t frames = frameBudget(options);
  const auto running = [&] { return !game.platform().quitRequested() && !signals.requested(); };
  for (std::uint64_t i = 0; i < frames && running(); ++i) game.frame(options.dt);
  return 0;
}

// A scenario plays with the progress of a fresh install unless told where to
// keep it, so a script's `store clear` never touches the player's own save.
class ScratchDataDir {
 public:
  explicit ScratchDataDir(Options& options) {
    if (!options.dataDir.empty()) return;
    // The process id keeps scenarios running at the same time in separate folders.
    path_ = std::filesystem::temp_directory_path() /
            ("housecaper-scenario-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path_);
    options.dataDir = path_.string();
  }
  ~ScratchDataDir() {
    std::error_code ec;
    // path_ stays empty when the caller chose the folder, and that folder is left alone.
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }

 private:
  std::filesystem::path path_;
};

int runScenario(const Options& requested) {
  Options options = requested;
  // Must come before configFrom, which copies the dataDir set here, and before the game, so the
  // folder is removed only after the game is destroyed.
  const ScratchDataDir scratch(options);
  Game game(configFrom(options), headlessBackends);
  ScenarioRunner runner(game, options.dt, std::cout, std::cerr);
  if (!options.scene.empty()) {
    game.start(options.scene);
    game.frame(options.dt);
  }
  return runner.runFile(options.scenario);
}

}  // namespace hc

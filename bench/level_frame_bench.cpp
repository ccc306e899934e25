#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Game.h"
#include "app/HeadlessBackends.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/platform/Store.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "game/core/StoreKeys.h"
#include "game/neighbour/NeighbourAi.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmUpFrames = 300;  // past the levels' opening moves
constexpr const char* kBriefingClose = "Canvas/panelMission/btnClose";

// The game-play scene at one level, headless, briefing closed, with the
// player walking in a circle: the level's scripts, physics, navigation,
// particles, the neighbour and the HUD every frame.
struct LevelInPlay {
  LevelInPlay(int level, bool chase) {
    hc::GameConfig config;
    config.assetsDir = HC_ASSETS_DIR;
    config.dataDir = std::filesystem::temp_directory_path() / "housecaper-level-frame-bench";
    config.retainLog = false;
    game = std::make_unique<hc::Game>(config, hc::headlessBackends);
    hc::writeKey(&game->store(), hc::StoreKeys::Level, level);
    game->start("GamePlay");
    game->frame(kFrame);
    if (hc::GameObject* close = game->world().findPath(kBriefingClose))
      if (auto* button = close->GetComponent<hc::Button>()) button->Press();
    if (hc::NeighbourAi* ai = hc::NeighbourAi::instance.get()) {
      if (chase) ai->setReach(2000.0f);
      // No catch, so the run stays in its state however long it lasts.
      if (auto* body = ai->GetComponent<hc::CapsuleCollider>()) body->setEnabled(false);
    }
    hc::ScriptedInput& input = game->input().scripted();
    input.setAxis(hc::Axis::Vertical, 1.0f);
    input.setAxis(hc::Axis::MouseX, 1.5f);
    for (int i = 0; i < kWarmUpFrames; ++i) game->frame(kFrame);
  }
  std::unique_ptr<hc::Game> game;
};

void runLevel(benchmark::State& state, bool chase) {
  LevelInPlay play(static_cast<int>(state.range(0)), chase);
  const hc::Time& clock = play.game->world().time();
  const double from = clock.time();
  for (auto _ : state) play.game->frame(kFrame);
  // Game time that passed over real frames: below 1 when a pop-up or the end
  // of the level stopped the clock, and the frame then does little.
  state.counters["clock"] =
      (clock.time() - from) / (kFrame * static_cast<double>(state.iterations()));
  const hc::NeighbourAi* ai = hc::NeighbourAi::instance.get();
  state.counters["chasing"] = ai && ai->enemyState == hc::NeighbourAii::CHASE ? 1.0 : 0.0;
}

// The level's neighbour as the level leaves him (patrolling, asleep, ...).
void BM_LevelFrame(benchmark::State& state) {
  runLevel(state, false);
}
BENCHMARK(BM_LevelFrame)->DenseRange(1, 25)->Unit(benchmark::kMicrosecond);

// The same with the neighbour running after the player.
void BM_LevelFrame_Chase(benchmark::State& state) {
  runLevel(state, true);
}
BENCHMARK(BM_LevelFrame_Chase)->DenseRange(1, 25)->Unit(benchmark::kMicrosecond);

}  // namespace

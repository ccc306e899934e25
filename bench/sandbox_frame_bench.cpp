#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Game.h"
#include "app/HeadlessBackends.h"
#include "engine/audio/AudioBackend.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Store.h"
#include "engine/services/AdsProvider.h"
#include "game/neighbour/NeighbourAi.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The sandbox running headless with the player walking in a circle: physics,
// navigation, the controller, the neighbour and the follower every frame.
struct Sandbox {
  explicit Sandbox(float chaseDistance) {
    const auto dataDir = std::filesystem::temp_directory_path() / "housecaper-sandbox-bench";
    hc::GameConfig config;
    config.assetsDir = HC_ASSETS_DIR;
    config.dataDir = dataDir;
    game = std::make_unique<hc::Game>(config, hc::headlessBackends);
    game->start("Sandbox");
    game->frame(kFrame);
    hc::NeighbourAi& ai = *hc::NeighbourAi::instance;
    ai.chase_Distance = ai.current_Chase_Distance = chaseDistance;
    // No catch, so the run stays in its state however long it lasts.
    ai.GetComponent<hc::CapsuleCollider>()->setEnabled(false);
    hc::ScriptedInput& input = game->input().scripted();
    input.setAxis(hc::Axis::Vertical, 1.0f);
    input.setAxis(hc::Axis::MouseX, 1.5f);
    for (int i = 0; i < 120; ++i) game->frame(kFrame);
  }
  std::unique_ptr<hc::Game> game;
};

void runFrames(benchmark::State& state, float chaseDistance) {
  Sandbox sandbox(chaseDistance);
  hc::World& world = sandbox.game->world();
  std::size_t frames = 0;
  for (auto _ : state) {
    sandbox.game->frame(kFrame);
    if (++frames % 4096 == 0) world.log().clear();  // the debug log grows by a few lines a frame
  }
  state.counters["chasing"] =
      hc::NeighbourAi::instance->enemyState == hc::NeighbourAii::CHASE ? 1.0 : 0.0;
}

// The neighbour wandering between random patrol points.
void BM_SandboxFrame_Patrol(benchmark::State& state) {
  runFrames(state, 0.0f);
}
BENCHMARK(BM_SandboxFrame_Patrol)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// The neighbour running after the player, path updated every frame.
void BM_SandboxFrame_Chase(benchmark::State& state) {
  runFrames(state, 2000.0f);
}
BENCHMARK(BM_SandboxFrame_Chase)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace

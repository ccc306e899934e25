#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/Game.h"
#include "app/HeadlessBackends.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderFrame.h"

namespace {

// The renderer's own work for one frame of the house's hall view, before any
// GL call: gathering the live meshes and lamps, culling, sorting front to
// back and batching, for the view and for the sun's shadow map.
struct HallView {
  HallView() {
    hc::GameConfig config;
    config.assetsDir = HC_ASSETS_DIR;
    config.dataDir = std::filesystem::temp_directory_path() / "housecaper-draw-list-bench";
    game = std::make_unique<hc::Game>(config, hc::headlessBackends);
    game->start("houseviews/Hall");
    game->frame(1.0 / 60.0);
  }
  std::unique_ptr<hc::Game> game;
};

void BM_GatherFrame_Hall(benchmark::State& state) {
  HallView hall;
  std::size_t items = 0;
  for (auto _ : state) {
    const hc::RenderFrame frame = hc::gatherFrame(hall.game->world(), 16.0f / 9.0f);
    items = frame.items.size();
    benchmark::DoNotOptimize(frame.items.data());
  }
  state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_GatherFrame_Hall)->Unit(benchmark::kMicrosecond);

void BM_DrawList_Hall(benchmark::State& state) {
  HallView hall;
  const hc::RenderFrame frame = hc::gatherFrame(hall.game->world(), 16.0f / 9.0f);
  std::size_t drawn = 0, batches = 0;
  for (auto _ : state) {
    const hc::DrawList list =
        hc::buildDrawList(frame.items, frame.projection * frame.view, frame.eye);
    drawn = list.items.size();
    batches = list.batches.size();
    benchmark::DoNotOptimize(list.items.data());
  }
  state.counters["drawn"] = static_cast<double>(drawn);
  state.counters["batches"] = static_cast<double>(batches);
}
BENCHMARK(BM_DrawList_Hall)->Unit(benchmark::kMicrosecond);

}  // namespace

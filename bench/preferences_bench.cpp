// The progress record is read many times a frame (the current level decides
// per-level rules all over the game), so a read of Level must stay cheap.
#include <benchmark/benchmark.h>

#include "engine/platform/Store.h"
#include "engine/runtime/World.h"
#include "game/core/Preferences.h"

namespace {

void BM_PreferencesInstanceLevel(benchmark::State& state) {
  hc::World world;
  // Reads come from memory whether or not a file backs the store.
  hc::Store& store = world.own(std::make_unique<hc::Store>());
  int value = 1;
  for (const hc::IntKey* key : hc::StoreKeys::All) store.setInt(key->name, value++);
  for (auto _ : state) benchmark::DoNotOptimize(hc::Preferences::Instance(world).Level());
}
BENCHMARK(BM_PreferencesInstanceLevel);

}  // namespace

// The progress record is read many times a frame (the current level decides
// per-level rules all over the game), so a read of Level must stay cheap.
#include <benchmark/benchmark.h>

#include "engine/platform/Store.h"
#include "engine/runtime/World.h"
#include "game/core/Preferences.h"

namespace {

void BM_PreferencesInstanceLevel(benchmark::State& state) {
  hc::World world;
  hc::Store store;  // reads come from memory whether or not a file backs them
  const char* keys[] = {"level",         "levelUnlock",  "score",        "rateUs",  "control",
                        "swordSelected", "sword1Unlock", "sword2Unlock", "privacy", "SkipLevel"};
  for (int i = 0; i < 10; ++i) store.setInt(keys[i], i + 1);
  world.provide<hc::Store>(&store);
  for (auto _ : state) benchmark::DoNotOptimize(hc::Preferences::Instance().Level());
}
BENCHMARK(BM_PreferencesInstanceLevel);

}  // namespace

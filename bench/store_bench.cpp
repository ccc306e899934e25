#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Store.h"
#include "engine/runtime/Log.h"

namespace fs = std::filesystem;

namespace {

// The keys the game reads every frame.
constexpr std::array<std::string_view, 8> kKeys = {"levelsUnlocked", "currentLevel", "coins",
                                                   "soundOn",        "musicOn",      "adsConsent",
                                                   "removeAds",      "tutorialDone"};

fs::path scratchDirectory() {
  return fs::temp_directory_path() / "hc-store-bench";
}

// The eight keys among forty others, as in a player's save.
void fillSave(hc::Store& store) {
  for (std::size_t i = 0; i < kKeys.size(); ++i)
    store.setInt(kKeys[i], static_cast<std::int32_t>(i));
  for (int i = 0; i < 40; ++i) store.setInt("other" + std::to_string(i), i);
}

// Literal keys, as the game writes them: the compiler knows their lengths.
void BM_StoreReadEightKeys(benchmark::State& state) {
  hc::Store store;
  fillSave(store);
  for (auto _ : state) {
    std::int32_t sum = 0;
    for (std::string_view key : kKeys) sum += store.getInt(key, -1);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_StoreReadEightKeys);

// Keys only known at run time (a scenario script's store reads).
void BM_StoreReadEightRuntimeKeys(benchmark::State& state) {
  hc::Store store;
  fillSave(store);
  std::vector<std::string> keys(kKeys.begin(), kKeys.end());
  benchmark::DoNotOptimize(keys.data());
  for (auto _ : state) {
    std::int32_t sum = 0;
    for (const std::string& key : keys) sum += store.getInt(key, -1);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_StoreReadEightRuntimeKeys);

void BM_StoreFlushEightKeys(benchmark::State& state) {
  fs::remove_all(scratchDirectory());
  hc::Log log;
  hc::Store store(scratchDirectory(), log);
  std::int32_t round = 0;
  for (auto _ : state) {
    ++round;
    for (std::string_view key : kKeys) store.setInt(key, round);
    benchmark::DoNotOptimize(store.flush());
  }
  fs::remove_all(scratchDirectory());
}
BENCHMARK(BM_StoreFlushEightKeys)->Unit(benchmark::kMicrosecond);

}  // namespace

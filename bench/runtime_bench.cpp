#include <benchmark/benchmark.h>

#include "engine/runtime/World.h"

namespace {

constexpr int kCount = 1000;
constexpr double kFrame = 1.0 / 60.0;

class Idle : public hc::Behaviour {
 public:
  void Update() override {}
};

class Waiter : public hc::Behaviour {
 public:
  hc::Sequence waitForever(double seconds) {
    for (;;) co_await hc::Wait(seconds);
  }
};

// One frame of a world with 1,000 behaviours whose Update does nothing.
void BM_StepWithIdleBehaviours(benchmark::State& state) {
  hc::World world;
  for (int i = 0; i < kCount; ++i) world.createObject("Idle").AddComponent<Idle>();
  world.step(kFrame);  // the start pass is behind us
  for (auto _ : state) world.step(kFrame);
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_StepWithIdleBehaviours);

// The resumption pass over 1,000 sequences; `due` says whether they all wake.
void resumePass(benchmark::State& state, bool due) {
  hc::World world;
  for (int i = 0; i < kCount; ++i) {
    auto& waiter = world.createObject("Waiter").AddComponent<Waiter>();
    waiter.StartSequence(waiter.waitForever(due ? 0.01 : 1e9));
  }
  double now = 0.0;
  for (auto _ : state) {
    now += 1.0;
    world.sequences().resumeDue(now);
  }
  benchmark::DoNotOptimize(world.sequences().waitingCount());
  state.SetItemsProcessed(state.iterations() * kCount);
}
void BM_SequencesWaiting(benchmark::State& state) {
  resumePass(state, false);
}
void BM_SequencesAllResuming(benchmark::State& state) {
  resumePass(state, true);
}
BENCHMARK(BM_SequencesWaiting);
BENCHMARK(BM_SequencesAllResuming);

}  // namespace

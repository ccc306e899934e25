#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/PoseRig.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/World.h"

namespace {

constexpr int kCharacters = 20;
constexpr int kJoints = 10;
constexpr int kPoses = 5;
constexpr double kFrame = 1.0 / 60.0;

// A walker with ten joints and five poses, the last of them its state's.
hc::GameObject& makeWalker(hc::World& world, int index) {
  auto walker = std::make_unique<hc::GameObject>("Walker" + std::to_string(index));
  walker->SetActive(false);
  hc::GameObject& w = world.createObject("Street").addChild(std::move(walker));
  auto& animator = w.AddComponent<hc::Animator>();
  animator.bools = {"walk"};
  animator.states = {"Idle", "Walk"};
  animator.defaultState = "Walk";
  auto& rig = w.AddComponent<hc::PoseRig>();
  rig.poses.resize(kPoses);
  for (int p = 0; p < kPoses; ++p)
    rig.poses[static_cast<std::size_t>(p)].state = "Pose" + std::to_string(p);
  rig.poses.back().state = "Walk";
  rig.poses.back().stride = 1.3f;
  for (int j = 0; j < kJoints; ++j) {
    hc::GameObject& joint =
        w.addChild(std::make_unique<hc::GameObject>("Joint" + std::to_string(j)));
    for (hc::RigPose& pose : rig.poses)
      pose.swings.push_back({&joint, {5, 0, 0}, {25, 0, 0}, 0.1f * static_cast<float>(j)});
  }
  w.SetActive(true);
  return w;
}

// One frame of twenty posed characters walking: state lookup, stride from
// travel, blend and a rotation written on each of their 200 joints.
void BM_StepWithPosedWalkers(benchmark::State& state) {
  hc::World world;
  std::vector<hc::GameObject*> walkers;
  for (int i = 0; i < kCharacters; ++i) walkers.push_back(&makeWalker(world, i));
  world.step(kFrame);
  for (auto _ : state) {
    for (hc::GameObject* w : walkers)
      w->transform().setLocalPosition(w->transform().localPosition() + glm::vec3(0.02f, 0, 0));
    world.step(kFrame);
  }
  state.SetItemsProcessed(state.iterations() * kCharacters * kJoints);
}
BENCHMARK(BM_StepWithPosedWalkers);

}  // namespace

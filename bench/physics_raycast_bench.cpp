// Look-style ray casts from a camera inside a small furnished house.
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/World.h"

namespace {

using hc::World;

void addBox(World& world, const glm::vec3& position, const glm::vec3& size) {
  hc::GameObject& o = world.createObject("Box");
  o.SetActive(false);
  o.transform().setPosition(position);
  o.AddComponent<hc::BoxCollider>().size = size;
  o.SetActive(true);
}

// A 10 m x 10 m house: floor, ceiling, outer walls, two inner walls and a
// grid of furniture, 50 boxes in all.
void buildHouse(World& world) {
  addBox(world, {0, -0.1f, 0}, {10, 0.2f, 10});
  addBox(world, {0, 2.7f, 0}, {10, 0.2f, 10});
  addBox(world, {0, 1.3f, -5}, {10, 2.6f, 0.2f});
  addBox(world, {0, 1.3f, 5}, {10, 2.6f, 0.2f});
  addBox(world, {-5, 1.3f, 0}, {0.2f, 2.6f, 10});
  addBox(world, {5, 1.3f, 0}, {0.2f, 2.6f, 10});
  addBox(world, {-1.5f, 1.3f, 0}, {7, 2.6f, 0.15f});
  addBox(world, {2, 1.3f, 2.5f}, {0.15f, 2.6f, 5});
  for (int i = 0; i < 42; ++i) {
    const float x = -4.0f + static_cast<float>(i % 7) * 1.3f;
    const float z = -4.0f + static_cast<float>(i / 7) * 1.5f;
    const float height = 0.4f + static_cast<float>(i % 3) * 0.4f;
    addBox(world, {x, height / 2, z}, {0.6f, height, 0.5f});
  }
}

void BM_LookRaycasts10k(benchmark::State& state) {
  World world;
  auto& physics = world.addSystem(std::make_unique<hc::PhysicsWorld>());
  buildHouse(world);
  world.step(hc::Time::kFixedStep);
  // Looking all around the room: 400 headings x 25 pitches from -30 to +30 degrees.
  std::vector<glm::vec3> directions;
  for (int i = 0; i < 10000; ++i) {
    const float yaw = static_cast<float>(i % 400) * 0.0157f;
    const float pitch = -0.52f + static_cast<float>(i / 400) * 0.0433f;
    directions.emplace_back(std::sin(yaw) * std::cos(pitch), std::sin(pitch),
                            -std::cos(yaw) * std::cos(pitch));
  }
  const glm::vec3 eye(0.5f, 1.6f, 2.0f);
  std::size_t hits = 0;
  for (auto _ : state) {
    for (const glm::vec3& direction : directions)
      if (physics.Raycast(eye, direction, 20.0f)) ++hits;
  }
  state.counters["hits_per_batch"] =
      static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LookRaycasts10k)->Unit(benchmark::kMillisecond);

}  // namespace

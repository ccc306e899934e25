/*
 * Drives an animator's bool through a series of values and counts particles after each frame. A
 * change from false to true must add one burst of 12, while staying true or turning false must add
 * none.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/World.h"
#include "engine/services/ParticleBurstOnBool.h"

namespace hc {
namespace {

TEST(ParticleBurstOnBoolTest, BurstsOnceEachTimeTheBoolTurnsTrue) {
  World world;
  GameObject& neighbour = world.createObject("Neighbour");
  auto& animator = neighbour.AddComponent<Animator>();
  animator.bools = {"Falling"};
  auto& dust = neighbour.AddComponent<ParticleSystem>();
  dust.playOnAwake = false;
  // Long enough that no particle expires during the test, so the count is a running total: 12,
  // then 24.
  dust.startLifetime = 100.0f;
  auto& burst = neighbour.AddComponent<ParticleBurstOnBool>();
  burst.animator = &animator;
  burst.parameter = "Falling";
  burst.particles = &dust;
  burst.count = 12;
  world.step(1.0 / 60.0);

  const struct {
    bool falling;
    int particles;
  } steps[] = {{false, 0}, {true, 12}, {true, 12}, {false, 12}, {true, 24}};
  for (const auto& s : steps) {
    animator.SetBool("Falling", s.falling);
    world.step(1.0 / 60.0);
    EXPECT_EQ(dust.particleCount(), s.particles) << "falling " << s.falling;
  }
}

}  // namespace
}  // namespace hc

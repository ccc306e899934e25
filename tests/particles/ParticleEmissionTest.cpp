/*
 * Checks how many particles an emitter lets out and when, how long they stay, which way they
 * leave, and that seeds make them repeatable. Most tests configure an emitter through the local
 * helper, advance the world by fixed steps of 0.02 s and compare the count with rate × steps ×
 * 0.02. The seed test builds a fresh world for each run instead, so that nothing carries over
 * between the runs it compares.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/runtime/MathUtil.h"
#include "tests/particles/ParticleFixture.h"

namespace hc::test {
namespace {

// No colliders here: these are the emission rules alone.
class ParticleEmissionTest : public ParticleFixture {
 protected:
  ParticleSystem& emitter(const std::function<void(ParticleSystem&)>& setUp) {
    return ParticleFixture::emitter("Emitter", glm::vec3(0.0f), [&](ParticleSystem& s) {
      // Long enough that no particle dies while a test counts; set before setUp, so a test can
      // shorten it.
      s.startLifetime = 100.0f;
      setUp(s);
    });
  }
};

TEST_F(ParticleEmissionTest, RateEmitsItsShareOfEachStep) {
  struct Case {
    float rate;
    int steps;
    int expected;
  };
  // Fractions must carry over between steps: 25 a second is half a particle per step, so 10 steps
  // give 5, and 125 a second is 2.5 per step, so 4 steps give 10.
  const Case cases[] = {{50, 10, 10}, {25, 10, 5}, {125, 4, 10}, {0, 10, 0}, {10, 250, 50}};
  for (const Case& c : cases) {
    ParticleSystem& s = emitter([&](ParticleSystem& p) { p.rateOverTime = c.rate; });
    steps(c.steps);
    EXPECT_EQ(s.particleCount(), c.expected) << c.rate << " a second";
    world.destroy(s.gameObject());
  }
}

TEST_F(ParticleEmissionTest, BurstsComeAtTheirTimeInEachCycle) {
  struct Case {
    const char* what;
    float time;
    bool looping;
    // At 0.02 s each, 24 steps end at 0.48 s, just before a burst at 0.5 s, and 27 at 0.54 s, just
    // after it. 55 steps reach 1.1 s, into the second cycle, where a looping burst at 0 has come
    // twice: 10 particles.
    int steps;
    int expected;
  };
  // 1 s cycles, a burst of 5 and nothing else.
  const Case cases[] = {{"at the start", 0.0f, true, 1, 5},
                        {"not before its time", 0.5f, true, 24, 0},
                        {"at its time", 0.5f, true, 27, 5},
                        {"again in the next cycle", 0.0f, true, 55, 10},
                        {"once without looping", 0.0f, false, 55, 5},
                        {"never when later than the cycle", 1.5f, true, 200, 0}};
  for (const Case& c : cases) {
    ParticleSystem& s = emitter([&](ParticleSystem& p) {
      p.rateOverTime = 0.0f;
      p.duration = 1.0f;
      p.looping = c.looping;
      p.bursts = {{c.time, 5}};
    });
    steps(c.steps);
    EXPECT_EQ(s.particleCount(), c.expected) << c.what;
    world.destroy(s.gameObject());
  }
}

TEST_F(ParticleEmissionTest, ACycleThatDoesNotLoopEndsThePlay) {
  ParticleSystem& s = emitter([](ParticleSystem& p) {
    p.rateOverTime = 50.0f;
    p.duration = 0.2f;
    p.looping = false;
  });
  // Lasts 0.4 s, twice the cycle, but only the 0.2 s of the cycle emit: 50 · 0.2 = 10.
  steps(20);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.particleCount(), 10);
  s.Play();  // a new cycle
  steps(20);
  EXPECT_EQ(s.particleCount(), 20);
}

TEST_F(ParticleEmissionTest, ParticlesGoWhenTheirLifetimeEnds) {
  ParticleSystem& s = emitter([](ParticleSystem& p) {
    p.rateOverTime = 0.0f;
    p.bursts = {{0.0f, 10}};
    p.startLifetime = 0.2f;
  });
  // A lifetime of 0.2 s is 10 steps; looking after 9 and after 11 leaves the exact step of removal
  // open.
  steps(9);
  EXPECT_EQ(s.particleCount(), 10);
  steps(2);
  EXPECT_EQ(s.particleCount(), 0);
}

TEST_F(ParticleEmissionTest, StopEndsEmissionAndLeavesTheParticles) {
  ParticleSystem& s = emitter([](ParticleSystem& p) { p.rateOverTime = 50.0f; });
  steps(10);
  s.Stop();
  steps(10);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.particleCount(), 10);
  s.Play();
  steps(10);
  // The 10 particles from before the stop are still there and 10 new ones join them; the stopped
  // steps are not made up for.
  EXPECT_EQ(s.particleCount(), 20);
}

TEST_F(ParticleEmissionTest, EmissionSwitchedOffKeepsPlayingWithoutParticles) {
  ParticleSystem& s = emitter([](ParticleSystem& p) {
    p.rateOverTime = 50.0f;
    p.bursts = {{0.0f, 5}};
    p.emissionEnabled = false;
  });
  steps(10);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(s.particleCount(), 0);
  s.emissionEnabled = true;
  steps(10);
  // Only the rate counts from here: 10 steps at one each. The burst missed at time 0 is not made
  // up, or there would be 15.
  EXPECT_EQ(s.particleCount(), 10);
}

TEST_F(ParticleEmissionTest, PlaysOnlyWhileItsObjectIsActive) {
  ParticleSystem& s = emitter([](ParticleSystem& p) { p.rateOverTime = 50.0f; });
  steps(10);
  s.gameObject().SetActive(false);
  EXPECT_EQ(s.particleCount(), 0);
  // Neither call may have an effect on an inactive object, nor be remembered for when it is active
  // again: the count at the end is just 10.
  s.Play();
  s.Emit(5);
  steps(10);
  EXPECT_EQ(s.particleCount(), 0);
  EXPECT_FALSE(s.isPlaying());
  s.gameObject().SetActive(true);  // plays on awake again
  steps(10);
  EXPECT_EQ(s.particleCount(), 10);
}

TEST_F(ParticleEmissionTest, WithoutPlayOnAwakeItWaitsForPlay) {
  ParticleSystem& s = emitter([](ParticleSystem& p) {
    p.rateOverTime = 50.0f;
    p.playOnAwake = false;
  });
  steps(10);
  EXPECT_EQ(s.particleCount(), 0);
  s.Play();
  steps(10);
  EXPECT_EQ(s.particleCount(), 10);
}

TEST_F(ParticleEmissionTest, NothingMovesOrComesOutAtTimeScaleZero) {
  ParticleSystem& s = emitter([](ParticleSystem& p) {
    p.rateOverTime = 50.0f;
    p.gravityModifier = 1.0f;
  });
  steps(5);
  // A copy, so it keeps the old position while the particle list goes on being stepped.
  const glm::vec3 before = s.particles().front().position;
  world.time().setTimeScale(0.0f);
  steps(20);
  EXPECT_EQ(s.particleCount(), 5);
  EXPECT_EQ(s.particles().front().position, before);
}

TEST_F(ParticleEmissionTest, NeverMoreThanMaxParticles) {
  ParticleSystem& s = emitter([](ParticleSystem& p) {
    p.maxParticles = 25;
    p.bursts = {{0.0f, 100}};
  });
  steps(10);
  // The burst of 100 is cut to the limit, and the nine steps after it must not push the count past
  // 25 either.
  EXPECT_EQ(s.particleCount(), 25);
}

TEST_F(ParticleEmissionTest, ParticlesLeaveWithinTheConeAlongForward) {
  ParticleSystem& s = emitter([](ParticleSystem& p) {
    p.bursts = {{0.0f, 200}};
    p.shapeAngle = 20.0f;
    p.startSpeed = 3.0f;
  });
  // Turned before the first step, so the burst at time 0 already leaves along the new direction.
  s.transform().setRotation(eulerDegrees({0.0f, -90.0f, 0.0f}));  // forward is +x
  steps(1);
  ASSERT_EQ(s.particleCount(), 200);
  float widest = 0.0f;
  for (const Particle& p : s.particles()) {
    EXPECT_NEAR(glm::length(p.velocity), 3.0f, 1e-4f);
    // The angle to forward, which is kRight here: the dot product of two unit vectors is the
    // cosine of the angle between them.
    const float angle = glm::degrees(std::acos(glm::dot(glm::normalize(p.velocity), kRight)));
    EXPECT_LE(angle, 20.0f + 1e-2f);
    widest = std::max(widest, angle);
  }
  EXPECT_GT(widest, 15.0f);  // spread over the cone, not all straight ahead
}

// The particles of 20 steps of a spreading fountain.
std::vector<glm::vec3> fountain(std::uint64_t worldSeed, int randomSeed) {
  World world;
  world.random().seed(worldSeed);
  world.addSystem(std::make_unique<ParticleSimulation>());
  GameObject& o = world.createObject("Fountain");
  // Kept inactive while the fields are set, so that the seed is in place before the system starts
  // to play.
  o.SetActive(false);
  ParticleSystem& s = o.AddComponent<ParticleSystem>();
  s.randomSeed = randomSeed;
  s.rateOverTime = 200.0f;
  s.shapeAngle = 40.0f;
  s.shapeRadius = 0.2f;
  s.gravityModifier = 1.0f;
  o.SetActive(true);
  for (int i = 0; i < 20; ++i) world.step(Time::kFixedStep);
  std::vector<glm::vec3> out;
  // Positions are copied out because the world and its particles end with this function.
  for (const Particle& p : s.particles()) out.push_back(p.position);
  return out;
}

TEST(ParticleSeedTest, TheSameSeedGivesTheSameParticles) {
  EXPECT_EQ(fountain(1, 42), fountain(1, 42));
  EXPECT_EQ(fountain(1, 42), fountain(9, 42));  // its own seed wins over the world's
  // Passes as soon as one position differs, while the equal cases need every position to match
  // exactly.
  EXPECT_NE(fountain(1, 42), fountain(1, 43));
  EXPECT_EQ(fountain(5, 0), fountain(5, 0));  // no seed of its own: the world's
  EXPECT_NE(fountain(5, 0), fountain(6, 0));
}

}  // namespace
}  // namespace hc::test

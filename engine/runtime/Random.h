#pragma once

#include <cstdint>
#include <random>

#include <glm/vec3.hpp>

namespace hc {

// The game's one random generator; seeded (--seed) so a run repeats exactly.
// Each scene starts it again from that seed, so a level plays the same
// whether it is reached through the levels before it or opened on its own.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : seed_(seed), engine_(seed) {}
  void seed(std::uint64_t seed) {
    seed_ = seed;
    restart();
  }
  void restart() { engine_.seed(seed_); }

  int range(int minInclusive, int maxExclusive);        // a when a >= b
  float range(float minInclusive, float maxInclusive);  // both ends possible
  glm::vec3 insideUnitSphere();                         // inside or on the sphere

 private:
  std::uint64_t seed_;
  std::mt19937_64 engine_;
};

}  // namespace hc

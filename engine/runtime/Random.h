#pragma once

#include <cstdint>
#include <random>

#include <glm/vec3.hpp>

namespace hc {

// The game's one random generator; seeded (--seed) so a run repeats exactly.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  void seed(std::uint64_t seed) { engine_.seed(seed); }

  int range(int minInclusive, int maxExclusive);        // a when a >= b
  float range(float minInclusive, float maxInclusive);  // both ends possible
  glm::vec3 insideUnitSphere();                         // inside or on the sphere

 private:
  std::mt19937_64 engine_;
};

}  // namespace hc

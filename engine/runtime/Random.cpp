/*
 * Draws every value from one seeded engine, so results depend on the order and number of calls. An
 * empty range returns its lower bound without advancing the engine.
 */
#include "engine/runtime/Random.h"

#include <glm/geometric.hpp>

namespace hc {

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, hence the minus one: range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
  return dist(engine_);
}

float Random::range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // Draw on a grid that includes both ends, so the upper bound is reachable too.
  constexpr std::uint64_t kSteps = (1ull << 24);
  std::uniform_int_distribution<std::uint64_t> dist(0, kSteps);
  const float t = static_cast<float>(dist(engine_)) / static_cast<float>(kSteps);
  return minInclusive + (maxInclusive - minInclusive) * t;
}

glm::vec3 Random::insideUnitSphere() {
  std::uniform_real_distribution<float> dist(-1.0f, 1.0f);
  // Points in the cube's corners are drawn again, which keeps the density even; about half the
  // tries pass, so the number of draws varies.
  for (;;) {
    const glm::vec3 p(dist(engine_), dist(engine_), dist(engine_));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

}  // namespace hc

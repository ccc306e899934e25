#include "engine/particles/ParticleEmission.h"

#include <algorithm>
#include <cmath>

namespace hc {
namespace {
constexpr double kShortestCycle = 1e-3;        // keeps a zero duration from looping forever
constexpr double kCountEpsilon = 1e-6;         // 50 a second for 0.02 s is one, not 0.99999
constexpr long long kMostPerStep = 1'000'000;  // far beyond any system's capacity
}  // namespace

void ParticleEmission::restart() {
  cycleTime_ = 0.0;
  owed_ = 0.0;
  finished_ = false;
}

int ParticleEmission::advance(double step, const EmissionSettings& settings) {
  const double duration = std::max<double>(settings.duration, kShortestCycle);
  double left = step, covered = 0.0;
  long long count = 0;
  while (left > 0.0 && !finished_) {
    const double end = std::min(cycleTime_ + left, duration);
    count += burstsBetween(cycleTime_, end, settings);
    left -= end - cycleTime_;
    covered += end - cycleTime_;
    cycleTime_ = end;
    if (cycleTime_ < duration) continue;
    cycleTime_ = 0.0;
    finished_ = !settings.looping;
  }
  if (!settings.enabled) return 0;
  owed_ += std::max(0.0f, settings.rate) * covered;
  const double whole = std::floor(owed_ + kCountEpsilon);
  owed_ = std::max(0.0, owed_ - whole);
  count += static_cast<long long>(std::min(whole, double(kMostPerStep)));
  return static_cast<int>(std::min(count, kMostPerStep));
}

// Bursts in [from, to): a burst at 0 comes with the cycle's first step.
long long ParticleEmission::burstsBetween(double from, double to,
                                          const EmissionSettings& settings) const {
  if (!settings.enabled || !settings.bursts) return 0;
  long long count = 0;
  for (const ParticleBurst& burst : *settings.bursts)
    if (burst.time >= from && burst.time < to) count += burst.count;
  return count;
}

}  // namespace hc

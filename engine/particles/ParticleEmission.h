#pragma once

#include <vector>

#include "engine/particles/ParticleBurst.h"

namespace hc {

// What a playing system emits, step by step: a steady rate plus bursts timed
// within a cycle of `duration` seconds, which starts again while looping and
// ends the emission otherwise.
struct EmissionSettings {
  float rate = 0.0f;  // particles per second
  const std::vector<ParticleBurst>* bursts = nullptr;
  float duration = 1.0f;
  bool looping = true;
  bool enabled = true;  // off: the cycle runs on, nothing comes out
};

class ParticleEmission {
 public:
  void restart();
  // How many particles are due over the next `step` seconds.
  int advance(double step, const EmissionSettings& settings);
  bool finished() const { return finished_; }  // a cycle that does not loop has ended

 private:
  long long burstsBetween(double from, double to, const EmissionSettings& settings) const;

  double cycleTime_ = 0.0;
  double owed_ = 0.0;  // fraction of a particle carried to the next step
  bool finished_ = false;
};

}  // namespace hc

/*
 * Percentiles are worked out on demand from a copy of the stored times, so the recorded order
 * stays as it was.
 */
#include "engine/render/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace hc {

double FrameStats::percentile(double percent) const {
  if (millis_.empty()) return 0.0;
  std::vector<double> sorted = millis_;
  const auto rank = static_cast<std::size_t>(std::ceil(percent / 100.0 * sorted.size()));
  // Ranks count from 1: p50 of 5 frames is 2.5, rounded up to rank 3, index 2. The clamp lets 0
  // percent give the smallest.
  const std::size_t index = std::clamp<std::size_t>(rank, 1, sorted.size()) - 1;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(index),
                   sorted.end());
  return sorted[index];
}

std::string FrameStats::summary() const {
  char line[96];
  std::snprintf(line, sizeof line, "frame ms p50 %.2f p90 %.2f p99 %.2f", percentile(50),
                percentile(90), percentile(99));
  return line;
}

}  // namespace hc

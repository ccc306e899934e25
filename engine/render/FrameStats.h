#pragma once

#include <string>
#include <vector>

namespace hc {

// Frame times of a window run, summed up on exit for `--frame-stats` as
// "frame ms p50 X p90 Y p99 Z" (nearest-rank percentiles).
class FrameStats {
 public:
  void add(double seconds) { millis_.push_back(seconds * 1000.0); }
  std::size_t count() const { return millis_.size(); }
  // The smallest frame time that at least `percent` of the frames do not exceed; 0 when empty.
  double percentile(double percent) const;
  std::string summary() const;

 private:
  std::vector<double> millis_;
};

}  // namespace hc

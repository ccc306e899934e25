#include "engine/render/FrameStats.h"

#include <gtest/gtest.h>

namespace hc {
namespace {

// Nearest rank: of 100 frames of 1..100 ms, p50 is the 50th, p99 the 99th;
// one long stall shows in p99 but not in the median.
TEST(FrameStats, NearestRankPercentilesOfTheFrameTimes) {
  FrameStats stats;
  EXPECT_EQ(stats.summary(), "frame ms p50 0.00 p90 0.00 p99 0.00");
  for (int ms = 100; ms >= 1; --ms) stats.add(ms / 1000.0);
  EXPECT_EQ(stats.summary(), "frame ms p50 50.00 p90 90.00 p99 99.00");

  FrameStats steady;
  for (int i = 0; i < 99; ++i) steady.add(0.016);
  steady.add(0.25);
  EXPECT_DOUBLE_EQ(steady.percentile(50), 16.0);
  EXPECT_DOUBLE_EQ(steady.percentile(99), 16.0);
  EXPECT_DOUBLE_EQ(steady.percentile(100), 250.0);

  FrameStats one;
  one.add(0.02);
  EXPECT_EQ(one.summary(), "frame ms p50 20.00 p90 20.00 p99 20.00");
}

}  // namespace
}  // namespace hc

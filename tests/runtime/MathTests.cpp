/*
 * Checks the random ranges and the vector and rotation helpers at their edges: empty ranges, zero
 * vectors, factors outside 0 to 1 and steps longer than the way left. Rotations are mostly
 * compared by where they send a vector, within a small tolerance, while results that must be
 * returned unchanged are compared exactly.
 */
#include <gtest/gtest.h>

#include "engine/runtime/MathUtil.h"
#include "engine/runtime/Random.h"

namespace hc {
namespace {

bool near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
  return glm::distance(a, b) < eps;
}

TEST(RandomRange, IntIsHalfOpenAndFloatReachesBothEnds) {
  Random random(7);
  // An empty or reversed integer range has nothing to draw from and gives back its first argument.
  EXPECT_EQ(random.range(4, 4), 4);
  EXPECT_EQ(random.range(5, 2), 5);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = random.range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    sawLow |= v == 0;
    sawHigh |= v == 2;
  }
  EXPECT_TRUE(sawLow && sawHigh);

  // Few values on the grid make both ends likely to come up.
  EXPECT_EQ(random.range(2.5f, 2.5f), 2.5f);
  // The extremes start at the wrong ends so that the first draws replace them.
  float lo = 1.0f, hi = 0.0f;
  for (int i = 0; i < 200000; ++i) {
    const float v = random.range(0.0f, 1.0f);
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, 1e-3f);
  EXPECT_GT(hi, 1.0f - 1e-3f);
}

TEST(RandomRange, SameSeedRepeatsAndSpherePointsStayInside) {
  Random a(42), b(42);
  for (int i = 0; i < 100; ++i) {
    const glm::vec3 p = a.insideUnitSphere();
    ASSERT_LE(glm::length(p), 1.0f + 1e-6f);
    // Both generators must be called once per round, or their sequences would drift apart.
    ASSERT_EQ(p, b.insideUnitSphere());
  }
}

TEST(Rotations, EulerAppliesZThenXThenY) {
  const glm::quat q = eulerDegrees({90, 90, 90});
  const glm::quat stepwise = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)) *
                             glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)) *
                             glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
  EXPECT_TRUE(near(q * glm::vec3(1, 0, 0), stepwise * glm::vec3(1, 0, 0)));
  // z turns +x to +y, x then turns +y to +z, y then turns +z to +x.
  EXPECT_TRUE(near(q * glm::vec3(1, 0, 0), glm::vec3(1, 0, 0)));
  // A plain yaw of 90 degrees turns forward (-z) to the left (-x).
  EXPECT_TRUE(near(eulerDegrees({0, 90, 0}) * kForward, glm::vec3(-1, 0, 0)));

  // The pitches (x) stay inside ±90 degrees, because at exactly ±90 yaw and roll turn about the
  // same axis and the angles could not be recovered uniquely.
  for (const glm::vec3 degrees : {glm::vec3(10, 20, 30), glm::vec3(-45, 170, 5),
                                  glm::vec3(0, -90, 60), glm::vec3(80, 0, -120)}) {
    const glm::vec3 back = toEulerDegrees(eulerDegrees(degrees));
    EXPECT_TRUE(near(back, degrees, 1e-2f)) << back.x << " " << back.y << " " << back.z;
  }
}

TEST(Rotations, LookRotationSlerpAndAngle) {
  // A zero vector has no direction, so the result is the identity; glm's constructor takes w
  // first.
  EXPECT_EQ(lookRotation(glm::vec3(0)), glm::quat(1, 0, 0, 0));
  // The last two point straight up and down, where a look rotation built on a +y up axis would
  // degenerate.
  for (const glm::vec3 dir : {glm::vec3(1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(1, 1, -1),
                              glm::vec3(0, 1, 0), glm::vec3(0, -1, 0)}) {
    EXPECT_TRUE(near(lookRotation(dir) * kForward, glm::normalize(dir)));
  }

  const glm::quat a(1, 0, 0, 0), b = eulerDegrees({0, 90, 0});
  // The factor is clamped: -1 acts as 0 and gives a, 2 acts as 1 and gives b.
  EXPECT_EQ(slerpClamped(a, b, -1.0f), a);
  EXPECT_TRUE(near(slerpClamped(a, b, 2.0f) * kForward, b * kForward));
  EXPECT_TRUE(near(slerpClamped(a, b, 0.5f) * kForward, eulerDegrees({0, 45, 0}) * kForward));

  EXPECT_FLOAT_EQ(angleDegrees({1, 0, 0}, {0, 1, 0}), 90.0f);
  EXPECT_FLOAT_EQ(angleDegrees({1, 0, 0}, {-3, 0, 0}), 180.0f);
  EXPECT_FLOAT_EQ(angleDegrees({1, 1, 0}, {2, 2, 0}), 0.0f);
  // A zero-length vector has no angle; the answer is 0 rather than NaN.
  EXPECT_FLOAT_EQ(angleDegrees({0, 0, 0}, {1, 0, 0}), 0.0f);
}

TEST(MoveTowards, NeverOvershoots) {
  const glm::vec3 target(3, 4, 0);
  // The target is 5 away, so a step of 1 covers a fifth of the way: (3/5, 4/5, 0).
  EXPECT_EQ(moveTowards({0, 0, 0}, target, 1.0f), glm::vec3(0.6f, 0.8f, 0));
  EXPECT_EQ(moveTowards({0, 0, 0}, target, 5.0f), target);
  EXPECT_EQ(moveTowards({0, 0, 0}, target, 100.0f), target);
  // With no distance left there is no direction to normalize, and the target itself must come
  // back.
  EXPECT_EQ(moveTowards(target, target, 1.0f), target);
}

}  // namespace
}  // namespace hc

#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/navigation/NavMesh.h"
#include "tests/navigation/TestHouse.h"

namespace hc {
namespace {

void expectNear(const glm::vec3& a, const glm::vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// A 2 m wide, 0.2 m deep leaf turned a quarter round: the box keeps to the
// leaf's own axes rather than growing to its world-aligned bounds.
TEST(NavObstacleBoxTest, FitsTheShapeInItsOwnersHeadingAndFollowsIt) {
  const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  const glm::vec3 at{5.0f, 1.0f, 3.0f};
  TriangleMesh leaf = navtest::boxesToMesh({{{-1.0f, -1.0f, -0.1f}, {1.0f, 1.0f, 0.1f}}});
  for (glm::vec3& v : leaf.vertices) v = at + quarter * v;

  const NavObstacleBox box = NavObstacleBox::around(leaf, quarter, 0.3f);
  expectNear(box.center, at);
  expectNear(box.halfExtents, {1.3f, 1.0f, 0.4f});
  EXPECT_NEAR(box.yaw, glm::radians(90.0f), 1e-4f);

  const glm::vec3 pushed = at + glm::vec3(2.0f, 0.0f, 0.0f);
  const NavObstacleBox moved = box.carried(at, quarter, pushed, quarter * quarter);
  expectNear(moved.center, pushed);
  expectNear(moved.halfExtents, box.halfExtents);
  EXPECT_NEAR(std::cos(moved.yaw), -1.0f, 1e-4f);  // half round, whichever way it is written
}

}  // namespace
}  // namespace hc

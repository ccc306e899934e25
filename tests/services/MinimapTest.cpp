#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"
#include "engine/runtime/World.h"
#include "engine/services/Minimap.h"
#include "engine/services/MinimapIcon.h"

namespace hc {
namespace {

class MinimapTest : public testing::Test {
 protected:
  void SetUp() override {
    map_ = &world_.own(std::make_unique<Minimap>());
    map_->range = 10.0f;
    GameObject& eye = world_.createObject("Eye");
    eye.transform().setPosition({2, 1.6f, 2});
    eye.AddComponent<Camera>();
    eye_ = &eye;
  }
  void iconAt(const glm::vec3& p, const std::string& kind) {
    GameObject& o = world_.createObject(kind);
    o.transform().setPosition(p);
    o.AddComponent<MinimapIcon>().icon = kind;
  }

  World world_;
  Minimap* map_ = nullptr;
  GameObject* eye_ = nullptr;
};

// The map turns with the player: what lies ahead is up, what lies to the
// right is right, whichever way they face; far icons wait on the rim.
TEST_F(MinimapTest, IconsSitAroundThePlayerTurnedWithTheirHeading) {
  iconAt({2, 0, -3}, "ahead");  // 5 m along -z
  iconAt({7, 0, 2}, "right");   // 5 m along +x
  iconAt({2, 0, 42}, "far");    // 40 m behind
  struct Case {
    float yaw;  // degrees about +y; positive turns left
    glm::vec2 ahead, right, far;
  } cases[] = {
      {0.0f, {0, -0.5f}, {0.5f, 0}, {0, 1}},
      {-90.0f, {-0.5f, 0}, {0, -0.5f}, {1, 0}},  // turned right: +x is ahead
  };
  for (const Case& c : cases) {
    eye_->transform().setRotation(glm::angleAxis(glm::radians(c.yaw), glm::vec3(0, 1, 0)) *
                                  glm::angleAxis(glm::radians(-20.0f), glm::vec3(1, 0, 0)));
    const std::vector<MapMark> marks = map_->marks(world_);
    ASSERT_EQ(marks.size(), 3u);
    const glm::vec2 expected[] = {c.ahead, c.right, c.far};
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(marks[i].at.x, expected[i].x, 1e-4f) << marks[i].icon << " at yaw " << c.yaw;
      EXPECT_NEAR(marks[i].at.y, expected[i].y, 1e-4f) << marks[i].icon << " at yaw " << c.yaw;
    }
  }
}

TEST_F(MinimapTest, NoCameraNoMarks) {
  iconAt({0, 0, 0}, "item");
  eye_->SetActive(false);
  EXPECT_TRUE(map_->marks(world_).empty());
}

}  // namespace
}  // namespace hc

#include "tests/physics/PhysicsFixture.h"

namespace hc::test {
namespace {

// A floor with its top at y = 0 and a player standing on it at the origin,
// facing -z; obstacles are added in front of it.
class CharacterControllerTest : public PhysicsFixture {
 protected:
  void SetUp() override {
    box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    GameObject& o = inactive("Player", glm::vec3(0.0f));
    player = &o.AddComponent<CharacterController>();
    player->radius = 0.4f;
    player->height = 1.8f;
    player->center = {0, 0.9f, 0};
    o.SetActive(true);
  }
  glm::vec3 feet() const { return player->transform().position(); }
  // Walks at `velocity` with gravity for `seconds`, one Move per frame.
  void walk(const glm::vec3& velocity, float seconds) {
    const float dt = Time::kFixedStep;
    for (float t = 0; t < seconds; t += dt) {
      player->Move((velocity + glm::vec3(0, -5.0f, 0)) * dt);
      world.step(dt);
    }
  }

  CharacterController* player = nullptr;
};

TEST_F(CharacterControllerTest, WalksOverStepsItCanClimbOnly) {
  struct Case {
    float obstacleHeight;
    float expectedFeetY;
    bool passes;
  };
  for (const Case c : {Case{0.25f, 0.25f, true}, Case{1.0f, 0.0f, false}}) {
    SCOPED_TRACE(c.obstacleHeight);
    GameObject& obstacle =
        box("Obstacle", {0, c.obstacleHeight / 2, -4}, {10, c.obstacleHeight, 4});
    player->transform().setPosition(glm::vec3(0.0f));
    walk({0, 0, -2}, 2.0f);  // 4 m: reaches well onto the step or into the wall
    EXPECT_NEAR(feet().y, c.expectedFeetY, 0.03f);
    if (c.passes)
      EXPECT_LT(feet().z, -2.5f);
    else
      EXPECT_NEAR(feet().z, -2.0f + 0.4f, 0.05f);  // against the face, a radius away
    EXPECT_TRUE(player->isGrounded());
    world.destroy(obstacle);
    steps(1);
  }
}

TEST_F(CharacterControllerTest, SlidesAlongAWallItWalksIntoAtAnAngle) {
  box("Wall", {0, 1.5f, -2.25f}, {20, 3, 0.5f});
  walk({1, 0, -2}, 2.0f);
  EXPECT_NEAR(feet().z, -2.0f + 0.4f, 0.05f);
  EXPECT_GT(feet().x, 1.8f);  // keeps most of its sideways speed
}

TEST_F(CharacterControllerTest, GroundedOnlyWithGroundUnderIt) {
  struct Case {
    glm::vec3 start;
    bool grounded;
  };
  for (const Case c : {Case{{0, 0, 0}, true}, Case{{0, 3, 0}, false}, Case{{0, 0.1f, 0}, true}}) {
    player->transform().setPosition(c.start);
    player->Move({0, -0.15f, 0});
    EXPECT_EQ(player->isGrounded(), c.grounded) << c.start.y;
  }
  player->transform().setPosition({0, 3, 0});
  player->Move({0, -0.15f, 0});
  EXPECT_NEAR(feet().y, 2.85f, 1e-4f);  // falls freely
}

TEST_F(CharacterControllerTest, SwitchedOffItNeitherMovesNorBlocksATeleport) {
  box("Wall", {0, 1.5f, -2.25f}, {20, 3, 0.5f});
  player->setEnabled(false);
  player->Move({0, 0, -1});
  EXPECT_EQ(feet(), glm::vec3(0.0f));
  player->transform().setPosition({0, 0, -4});  // through the wall
  steps(1);
  player->setEnabled(true);
  walk({0, 0, -1}, 0.5f);
  EXPECT_NEAR(feet().z, -4.5f, 0.02f);
  EXPECT_NEAR(feet().y, 0.0f, 0.03f);
  EXPECT_TRUE(player->isGrounded());
}

TEST_F(CharacterControllerTest, IsNotBlockedByTriggersOrItsOwnColliders) {
  box("Zone", {0, 1, -2}, glm::vec3(2.0f), true);
  player->gameObject().SetActive(false);
  player->gameObject().AddComponent<SphereCollider>().center = {0, 0.9f, -0.2f};
  player->gameObject().SetActive(true);
  walk({0, 0, -2}, 2.0f);
  EXPECT_NEAR(feet().z, -4.0f, 0.05f);
}

}  // namespace
}  // namespace hc::test

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "tests/physics/PhysicsFixture.h"

namespace hc::test {
namespace {

constexpr float kWalk = 7.5f;  // the player's walking and running speeds
constexpr float kRun = 11.5f;
constexpr float kGravity = 20.0f;
constexpr float kFrame = 1.0f / 60.0f;

// A floor with its top at y = 0 and a character standing on it at the
// origin; obstacles are added in front of it, towards -z.
class MoverFixture : public PhysicsFixture {
 protected:
  void addFloor() { box("Floor", {0, -0.5f, 0}, {40, 1, 40}); }
  void addPlayer(float radius) {
    GameObject& o = inactive("Player", glm::vec3(0.0f));
    player = &o.AddComponent<CharacterController>();
    player->radius = radius;
    player->height = 1.8f;
    player->center = {0, 0.9f, 0};
    o.SetActive(true);
  }
  GameObject& tilted(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                     float degreesAboutX) {
    GameObject& o = inactive(name, position);
    o.transform().setRotation(glm::angleAxis(glm::radians(degreesAboutX), glm::vec3(1, 0, 0)));
    o.AddComponent<BoxCollider>().size = size;
    o.SetActive(true);
    return o;
  }
  glm::vec3 feet() const { return player->transform().position(); }
  void place(const glm::vec3& at) {
    player->transform().setPosition(at);
    verticalSpeed = 0.0f;
  }
  // One frame the way the first-person controller moves: the vertical speed
  // is kept while grounded and gravity pulls while not.
  void frame(const glm::vec3& velocity, float dt = kFrame) {
    if (!player->isGrounded()) verticalSpeed -= kGravity * dt;
    player->Move(glm::vec3(velocity.x, verticalSpeed, velocity.z) * dt);
    world.step(dt);
  }
  void walk(const glm::vec3& velocity, float seconds, float dt = kFrame) {
    for (float t = 0; t < seconds; t += dt) frame(velocity, dt);
  }

  CharacterController* player = nullptr;
  float verticalSpeed = 0.0f;
};

class CharacterControllerTest : public MoverFixture {
 protected:
  void SetUp() override {
    addFloor();
    addPlayer(0.4f);
  }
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

TEST_F(CharacterControllerTest, StaysPutWhenTheMoveIsNotANumber) {
  walk(glm::vec3(0.0f), 0.1f);
  const glm::vec3 before = feet();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (const glm::vec3 move : {glm::vec3(nan, 0, 0), glm::vec3(0, -inf, 0), glm::vec3(inf, 0, 1)}) {
    player->Move(move);
    EXPECT_EQ(feet(), before);
    EXPECT_TRUE(player->isGrounded());
  }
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

// Stairs climbing towards -z from z = -1: five steps of `rise` on 0.3 m
// treads, the last one a 4 m landing. Walked up and back down at walking
// speed, straight and diagonally.
struct StairCase {
  float rise, radius;
  glm::vec3 heading;
  int framesPerSecond;
};

class StairsTest : public MoverFixture, public ::testing::WithParamInterface<StairCase> {
 protected:
  static constexpr int kSteps = 5;
  static constexpr float kTread = 0.3f;
  static constexpr float kFirstFace = -1.0f;

  void SetUp() override {
    addFloor();
    addPlayer(GetParam().radius);
    const float rise = GetParam().rise;
    for (int i = 1; i <= kSteps; ++i) {
      const float depth = i == kSteps ? 4.0f : kTread;
      const float front = kFirstFace - static_cast<float>(i - 1) * kTread;
      box("Step" + std::to_string(i), {0, i * rise / 2, front - depth / 2}, {8, i * rise, depth});
    }
  }
  float top() const { return kSteps * GetParam().rise; }
  float landing() const { return kFirstFace - (kSteps - 1) * kTread; }

  // Walks until `arrived`, at most three seconds; the highest the feet got
  // and the longest run of frames in the air.
  struct Walk {
    float highest = -1e9f;
    int longestInAir = 0;
    bool arrived = false;
  };
  template <class Arrived>
  Walk walkUntil(const glm::vec3& velocity, Arrived arrived) {
    Walk w;
    int inAir = 0;
    const float dt = 1.0f / static_cast<float>(GetParam().framesPerSecond);
    for (int i = 0; i < 3 * GetParam().framesPerSecond && !w.arrived; ++i) {
      frame(velocity, dt);
      w.highest = std::max(w.highest, feet().y);
      inAir = player->isGrounded() ? 0 : inAir + 1;
      w.longestInAir = std::max(w.longestInAir, inAir);
      w.arrived = arrived();
    }
    return w;
  }
};

TEST_P(StairsTest, WalksUpWithoutLaunchingAndDownWithoutHovering) {
  const glm::vec3 velocity = glm::normalize(GetParam().heading) * kWalk;
  const Walk up = walkUntil(velocity, [&] { return feet().z < landing() - 1.0f; });
  EXPECT_TRUE(up.arrived) << "stuck at " << feet().z << ", " << feet().y;
  EXPECT_LT(up.highest, top() + 0.05f);  // no launch off the top
  EXPECT_EQ(up.longestInAir, 0);
  walk(glm::vec3(0.0f), 0.2f);
  EXPECT_NEAR(feet().y, top(), 0.03f);
  EXPECT_TRUE(player->isGrounded());

  const Walk down = walkUntil(-velocity, [&] { return feet().z > 0.5f; });
  EXPECT_TRUE(down.arrived) << "stuck at " << feet().z << ", " << feet().y;
  EXPECT_LT(down.highest, top() + 0.05f);
  EXPECT_EQ(down.longestInAir, 0);  // on the ground down every step
  EXPECT_NEAR(feet().y, 0.0f, 0.03f);
  EXPECT_TRUE(player->isGrounded());
}

std::vector<StairCase> stairCases() {
  std::vector<StairCase> cases;
  for (const float rise : {0.1f, 0.176f, 0.25f, 0.3f})
    for (const float radius : {0.2f, 0.35f, 0.5f})
      for (const glm::vec3 heading : {glm::vec3(0, 0, -1), glm::vec3(1, 0, -1)})
        for (const int framesPerSecond : {20, 30, 60, 144})
          cases.push_back({rise, radius, heading, framesPerSecond});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Rises, StairsTest, ::testing::ValuesIn(stairCases()),
                         [](const auto& info) {
                           const StairCase& c = info.param;
                           return "Rise" + std::to_string(std::lround(c.rise * 1000)) + "mmRadius" +
                                  std::to_string(std::lround(c.radius * 100)) + "cm" +
                                  (c.heading.x != 0 ? "Diagonal" : "Straight") + "At" +
                                  std::to_string(c.framesPerSecond) + "fps";
                         });

// A ramp rising towards -z from its foot at z = -1, 5 m long.
struct SlopeCase {
  float degrees;
  bool walkable;
};

class SlopeTest : public MoverFixture, public ::testing::WithParamInterface<SlopeCase> {
 protected:
  void SetUp() override {
    addFloor();
    addPlayer(0.4f);
    const float a = glm::radians(GetParam().degrees);
    const glm::vec3 foot(0, 0, -1), upSlope(0, std::sin(a), -std::cos(a)),
        normal(0, std::cos(a), std::sin(a));
    tilted("Ramp", foot + upSlope * 2.5f - normal * 2.0f, {8, 4, 5}, GetParam().degrees);
  }
  float surfaceAt(float z) const { return std::tan(glm::radians(GetParam().degrees)) * (-1 - z); }
};

TEST_P(SlopeTest, ClimbsUpToTheLimitAndSlidesDownSteeperGround) {
  const SlopeCase& c = GetParam();
  walk({0, 0, -3}, 1.0f);
  if (c.walkable) {
    EXPECT_LT(feet().z, -2.5f);
    EXPECT_GT(feet().y, 1.0f);
    EXPECT_TRUE(player->isGrounded());
  } else {
    EXPECT_LT(feet().y, 0.05f);  // kept off it, as by a wall
    EXPECT_GT(feet().z, -1.0f);
  }

  // Put down on the slope, 1.2 m up it: stays put, or slides to the bottom.
  place({0, surfaceAt(-2.2f) + 0.5f, -2.2f});
  walk(glm::vec3(0.0f), 2.5f);
  if (c.walkable) {
    EXPECT_NEAR(feet().z, -2.2f, 0.1f);
    EXPECT_TRUE(player->isGrounded());
  } else {
    EXPECT_LT(feet().y, 0.05f) << "stuck on the slope at z " << feet().z;
    EXPECT_GT(feet().z, -1.0f);
    EXPECT_TRUE(player->isGrounded());
  }
}

INSTANTIATE_TEST_SUITE_P(Angles, SlopeTest,
                         ::testing::Values(SlopeCase{30, true}, SlopeCase{44, true},
                                           SlopeCase{50, false}, SlopeCase{70, false}),
                         [](const auto& info) {
                           return std::to_string(static_cast<int>(info.param.degrees)) + "Degrees";
                         });

// Put down with its middle `overhang` past the -z edge of a block: a ledge,
// a table, the top of a wall. Half over the edge it stands; far over, it
// slides off instead of hanging there, and lands on the floor.
TEST_F(CharacterControllerTest, StandsHalfOverAnEdgeAndSlidesOffFurtherOut) {
  struct Case {
    const char* what;
    float height, depth, overhang;
    bool stands;
  };
  for (const Case c :
       {Case{"ledge", 1.0f, 2.0f, 0.0f, true}, Case{"ledge", 1.0f, 2.0f, 0.1f, true},
        Case{"table", 0.8f, 0.9f, 0.36f, false}, Case{"wall top", 1.2f, 0.1f, 0.0f, true},
        Case{"wall top", 1.2f, 0.1f, 0.3f, false}}) {
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.overhang));
    GameObject& block = box("Block", {0, c.height / 2, -5 + c.depth / 2}, {4, c.height, c.depth});
    place({0, c.height + 0.05f, -5 - c.overhang});
    walk(glm::vec3(0.0f), 1.5f);
    if (c.stands) {
      EXPECT_NEAR(feet().y, c.height, 0.03f);
      EXPECT_NEAR(feet().z, -5 - c.overhang, 0.02f);
    } else {
      EXPECT_NEAR(feet().y, 0.0f, 0.03f);
    }
    EXPECT_TRUE(player->isGrounded());
    world.destroy(block);
    steps(1);
  }
}

// Placed overlapping a wall or a pillar, or with a door swung into it: out
// the shortest way within three frames, and no further.
TEST_F(CharacterControllerTest, MovesOutOfWhatItOverlaps) {
  struct Case {
    const char* what;
    glm::vec3 center, size;
    glm::vec2 expected;  // feet x, z: touching it on its nearer side
  };
  for (const Case c :
       {Case{"spawned in a wall", {0, 1.5f, -0.05f}, {4, 3, 0.2f}, {0, 0.45f}},
        Case{"spawned just behind a wall", {0, 1.5f, 0.3f}, {4, 3, 0.2f}, {0, -0.2f}},
        Case{"door closed on it", {0, 1.5f, -0.3f}, {4, 3, 0.1f}, {0, 0.15f}},
        Case{"spawned in a pillar", {0.3f, 1.5f, 0}, {1, 3, 1}, {-0.6f, 0}}}) {
    SCOPED_TRACE(c.what);
    place({0, 0, 0});
    GameObject& block = box("Block", c.center, c.size);
    for (int i = 0; i < 3; ++i) frame(glm::vec3(0.0f));
    EXPECT_NEAR(feet().x, c.expected.x, 0.04f);
    EXPECT_NEAR(feet().z, c.expected.y, 0.04f);
    EXPECT_NEAR(feet().y, 0.0f, 0.03f);
    world.destroy(block);
    steps(1);
  }
}

// Thin walls at running speed and long frames: never through.
TEST_F(CharacterControllerTest, DoesNotTunnelThroughThinWalls) {
  box("Wall", {0, 1.5f, -2.05f}, {20, 3, 0.1f});
  for (const float dt : {1.0f / 60, 1.0f / 30, 1.0f / 20})
    for (const glm::vec3 heading : {glm::vec3(0, 0, -1), glm::vec3(0.5f, 0, -1)}) {
      SCOPED_TRACE(dt);
      place({0, 0, 0});
      walk(glm::normalize(heading) * kRun, 1.0f, dt);
      EXPECT_NEAR(feet().z, -2.0f + 0.4f, 0.05f);
    }
}

// A loose crate in front: pushed the faster the walk and the lighter the
// crate; too heavy, it is a wall. At the usual frame rate and a fast screen's.
TEST_F(CharacterControllerTest, PushesLooseBodiesByTheirWeightAndTheWalk) {
  struct Case {
    float mass, speed;
  };
  for (const float dt : {1.0f / 60, 1.0f / 144}) {
    SCOPED_TRACE(dt);
    const auto travel = [&](const Case c) {
      place({0, 0, 0});
      GameObject& o = inactive("Crate", {0, 0.3f, -1.0f});
      o.AddComponent<BoxCollider>().size = glm::vec3(0.6f);
      o.AddComponent<Rigidbody>().setMass(c.mass);
      o.SetActive(true);
      steps(10);  // settles
      const float before = o.transform().position().z;
      walk({0, 0, -c.speed}, 1.0f, dt);
      const float moved = before - o.transform().position().z;
      world.destroy(o);
      steps(1);
      return moved;
    };
    const float lightFast = travel({10, kWalk});
    const float lightSlow = travel({10, 2});
    const float heavier = travel({60, kWalk});
    const float tooHeavyRunning = travel({150, kRun});
    EXPECT_NEAR(tooHeavyRunning, 0.0f, 0.01f);
    const float tooHeavy = travel({150, kWalk});
    EXPECT_GT(lightFast, 3.0f);  // kept ahead of the walk
    EXPECT_GT(lightFast, lightSlow + 1.0f);
    EXPECT_GT(lightSlow, 0.3f);
    EXPECT_LT(heavier, lightFast - 1.0f);
    EXPECT_NEAR(tooHeavy, 0.0f, 0.01f);
    EXPECT_NEAR(feet().z, -1.0f + 0.3f + 0.4f, 0.05f);  // and stopped the walk
  }
}

}  // namespace
}  // namespace hc::test

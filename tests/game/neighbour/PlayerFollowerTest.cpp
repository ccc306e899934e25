/*
 * Checks how a PlayerFollower approaches, idles and waves goodbye, in a bare World with two
 * objects and a model. The follower sits on the kid while the animator it drives sits on the child
 * model, so movement is read from one and the flags from the other. SetUp wires the fields and
 * runs the first frame, so each test starts with one step already taken, at 2.95 m.
 */
#include "game/neighbour/PlayerFollower.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"

namespace hc::test {
namespace {

// A follower 3 m from a player, stepping 0.05 m per frame, idle within 1 m.
class PlayerFollowerTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;
  static constexpr float kStep = 0.05f;

  void SetUp() override {
    player.transform().setPosition({0.0f, 0.0f, 0.0f});
    kid.transform().setPosition({0.0f, 0.0f, 3.0f});
    GameObject& model = world.createObject("Model");
    model.transform().setParent(&kid.transform());
    animator = &model.AddComponent<Animator>();
    animator->bools = {"run", "idle", "bye"};
    follower.ThePlayer = &player;
    follower.TheNpc = &model;
    follower.AllowDistance = 1.0f;
    follower.FollowSpeed = kStep;
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(kFrame);
  }
  // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number does not lose
  // one: 0.2 s gives 12 frames.
  void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
  float distance() {
    return glm::distance(kid.transform().position(), player.transform().position());
  }
  void expectAnimation(bool run, bool idle, bool bye) {
    EXPECT_EQ(animator->GetBool("run"), run);
    EXPECT_EQ(animator->GetBool("idle"), idle);
    EXPECT_EQ(animator->GetBool("bye"), bye);
  }

  // Members are built in declaration order: the world must come before the objects made in it, and
  // the kid before its component.
  World world;
  GameObject& player = world.createObject("Player");
  GameObject& kid = world.createObject("Kid");
  PlayerFollower& follower = kid.AddComponent<PlayerFollower>();
  Animator* animator = nullptr;
};

TEST_F(PlayerFollowerTest, StepsAFixedAmountPerFrameEvenWithTimeStopped) {
  EXPECT_EQ(PlayerFollower::instance.get(), &follower);
  EXPECT_NEAR(distance(), 3.0f - kStep, 1e-5f);
  expectAnimation(true, false, false);
  world.time().setTimeScale(0.0f);
  frames(10);
  // Eleven steps are the one from SetUp and these ten: 3 - 0.55 = 2.45 m.
  EXPECT_NEAR(distance(), 3.0f - 11 * kStep, 1e-4f);
  EXPECT_FLOAT_EQ(follower.currentFollowSpeed(), kStep);
  EXPECT_NEAR(glm::dot(kid.transform().forward(), glm::vec3(0, 0, -1)), 1.0f,
              1e-5f);  // faces the player
}

TEST_F(PlayerFollowerTest, IdlesFromExactlyTheAllowedDistance) {
  struct Case {
    float distance;
    bool moves;
  };
  for (const Case c : {Case{1.0f, false}, Case{0.5f, false}, Case{1.5f, true}}) {
    SCOPED_TRACE(c.distance);
    kid.transform().setPosition({0.0f, 0.0f, c.distance});
    frames(1);
    EXPECT_NEAR(distance(), c.moves ? c.distance - kStep : c.distance, 1e-5f);
    expectAnimation(c.moves, !c.moves, false);
    EXPECT_EQ(follower.currentFollowSpeed(), c.moves ? kStep : 0.0f);
  }
}

TEST_F(PlayerFollowerTest, WavesGoodbyeTwoSecondsAfterEachOfTheFirstTwoCounts) {
  // Two seconds of following cover about 6 m, so from 20 m the kid stays well outside the allowed
  // distance and cannot turn idle before the wave.
  kid.transform().setPosition({0.0f, 0.0f, 20.0f});
  follower.CheckKid();
  EXPECT_FLOAT_EQ(follower.AllowDistance, 0.7f);
  seconds(1.9);
  expectAnimation(true, false, false);  // still following meanwhile
  seconds(0.2);
  EXPECT_EQ(follower.goodbyes(), 1);
  const float waving = distance();
  frames(5);
  expectAnimation(false, false, true);
  EXPECT_EQ(distance(), waving);

  // Widened so that the return to 0.7 shows the second count sets it again.
  follower.AllowDistance = 5.0f;
  follower.CheckKid();
  EXPECT_FLOAT_EQ(follower.AllowDistance, 0.7f);
  seconds(2.1);
  EXPECT_EQ(follower.goodbyes(), 2);
  expectAnimation(false, false, true);

  follower.AllowDistance = 5.0f;
  // At 3 m the kid is inside the 5 m kept by the third count; a reset to 0.7 would leave it
  // outside and not idle.
  kid.transform().setPosition({0.0f, 0.0f, 3.0f});
  follower.CheckKid();  // a third count changes nothing
  seconds(2.1);
  EXPECT_EQ(follower.checks(), 3);
  EXPECT_EQ(follower.goodbyes(), 2);
  EXPECT_FLOAT_EQ(follower.AllowDistance, 5.0f);
  expectAnimation(false, true, false);  // within 5 m it idles, also in goodbye mode
}

}  // namespace
}  // namespace hc::test

/*
 * Fires the laser, water and bubble guns for counted frames and checks the outcome through the
 * log, the muzzle flashes, the copies in the world and the bubble's state. A test calls start()
 * first, then gun(), which readies the named gun and returns its Firing, and then drives the fire
 * control with press() or with hold and release. Results are read straight after the frames run,
 * so many checks depend on whether the last frame was a shot frame.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/MathUtil.h"
#include "game/neighbour/DetectEnemy.h"
#include "game/player/Firing.h"
#include "game/player/IncreaseBubbleSize.h"
#include "tests/game/player/ThrowingFixture.h"

namespace hc::test {
namespace {

// At 60 frames a second and the guns' 15 shots a second, every fourth frame
// of a held button is a shot frame.
constexpr int kFramesPerShot = 4;

class FiringTest : public ThrowingFixture {
 protected:
  Firing& gun(const std::string& name) {
    hold(name);
    return component<Firing>(hand(name));
  }
  // True takes both flashes, so a false result still allows one of them to be on.
  bool flashShown(const std::string& name) {
    return object(hand(name) + "/Flash1").activeSelf() &&
           object(hand(name) + "/Flash2").activeSelf();
  }
  void press() {
    input().press(fire());
    frames(1);
  }
};

TEST_F(FiringTest, AGunOutOfTheHandsNeitherFiresNorLogs) {
  start();
  for (const char* name : {"HandLaserGun", "HandWaterGun", "HandBubbleGun"}) {
    gun(name).isGunInHand = false;
    input().hold(fire());
    // Twenty held frames span five shot intervals, enough for a gun that ignored the flag to show
    // itself.
    frames(20);
    input().release(fire());
    EXPECT_FALSE(flashShown(name)) << name;
  }
  EXPECT_EQ(logCount("Gun In Hand"), 0u);
  EXPECT_EQ(logCount("Im Firing") + logCount("Im Firing Bubble"), 0u);
  EXPECT_TRUE(copies("Laser").empty());
  EXPECT_TRUE(copies("Bubble").empty());
  EXPECT_FALSE(component<ParticleSystem>(hand("HandWaterGun/Stream")).isPlaying());
}

TEST_F(FiringTest, ASinglePressFiresOneProjectilePerMuzzleAlongItsAim) {
  start();
  gun("HandLaserGun");
  press();
  EXPECT_TRUE(flashShown("HandLaserGun"));
  EXPECT_EQ(logCount("Gun In Hand"), 1u);
  EXPECT_EQ(logCount("Im Firing"), 1u);
  const std::vector<GameObject*> shots = copies("Laser");
  ASSERT_EQ(shots.size(), 2u);
  const char* muzzles[] = {"HandLaserGun/Left", "HandLaserGun/Right"};
  for (int i = 0; i < 2; ++i) {
    const Transform& muzzle = object(hand(muzzles[i])).transform();
    EXPECT_NEAR(glm::length(shots[i]->transform().position() - muzzle.position()), 0.0f, 1e-4f);
    const glm::quat turned = muzzle.rotation() * eulerDegrees({-90, 0, 0});
    // A quaternion and its negative are the same turn, so the sign of the dot product is dropped
    // and a value near 1 means equal rotations.
    EXPECT_GT(std::abs(glm::dot(shots[i]->transform().rotation(), turned)), 1.0f - 1e-5f);
  }
  frames(1);
  EXPECT_FALSE(flashShown("HandLaserGun")) << "only on the shot frame";
  // Force 700 on 1 kg for one step, along the muzzles' forward (-z).
  for (GameObject* shot : shots)
    EXPECT_NEAR(glm::dot(body(*shot).velocity(), {0, 0, -1}), 700.0f * 0.02f, 1e-2f);
}

TEST_F(FiringTest, SingleModeNeedsANewPressAndTheFireRateBetweenShots) {
  start();
  Firing& laser = gun("HandLaserGun");
  input().hold(fire());
  // Thirty frames span more than seven shot intervals, so a single log line shows that time alone
  // does not fire again.
  frames(30);
  EXPECT_EQ(logCount("Im Firing"), 1u) << "holding fires once";
  input().release(fire());
  frames(1);
  press();
  EXPECT_EQ(logCount("Im Firing"), 2u);
  const double allowedAt = laser.nextShotAt();
  frames(1);
  press();  // two frames after the shot: too soon
  EXPECT_EQ(logCount("Im Firing"), 2u);
  while (world().time().time() + 1.0 / 60.0 + 1e-6 < allowedAt) frames(1);
  // press() runs a frame itself, so the loop above stops one frame early and this shot falls on
  // the first frame allowed; the 1e-6 absorbs rounding.
  press();
  EXPECT_EQ(logCount("Im Firing"), 3u);
  EXPECT_EQ(copies("Laser").size(), 6u);
}

TEST_F(FiringTest, ProjectilesLiveFiveSecondsSoAHeldTriggerFingerKeepsFewInPlay) {
  start();
  gun("HandLaserGun");
  press();
  seconds(4.9);
  EXPECT_EQ(copies("Laser").size(), 2u);
  seconds(0.2);
  EXPECT_TRUE(copies("Laser").empty());

  // Pressing as fast as the input allows for 30 s: at most 15 x 5 x 2 in play.
  std::size_t most = 0;
  // A press every second frame makes 30 a second, twice the fire rate, so the rate and the
  // lifetime set the count: 15 shots x 5 s x 2 muzzles = 150.
  for (int frame = 0; frame < 30 * 60; frame += 2) {
    input().press(fire());
    frames(2);
    most = std::max(most, copies("Laser").size());
  }
  EXPECT_LE(most, 150u);
  EXPECT_GE(most, 140u);
}

TEST_F(FiringTest, TheStreamPlaysOnShotFramesAndOnlyLevelOneSwitchesItsBox) {
  for (const int level : {1, 3}) {
    SCOPED_TRACE(level);
    start(level);
    gun("HandWaterGun");
    auto& stream = component<ParticleSystem>(hand("HandWaterGun/Stream"));
    auto& box = component<BoxCollider>(hand("HandWaterGun/Stream"));
    input().hold(fire());
    // Twelve frames from the first held one: 0, 4 and 8 are shot frames, which gives the three log
    // lines counted below.
    for (int frame = 0; frame < 3 * kFramesPerShot; ++frame) {
      frames(1);
      const bool shotFrame = frame % kFramesPerShot == 0;
      EXPECT_EQ(stream.isPlaying(), shotFrame) << frame;
      EXPECT_EQ(flashShown("HandWaterGun"), shotFrame) << frame;
      EXPECT_EQ(box.enabled(), level == 1 ? shotFrame : true) << frame;
    }
    EXPECT_EQ(logCount("Im Firing"), 3u);
    // The loop ended on frame 11, which is no shot frame, so these particles have outlived the
    // stop of the stream.
    EXPECT_GT(stream.particleCount(), 0);
    input().release(fire());
    frames(kFramesPerShot);
    EXPECT_FALSE(stream.isPlaying());
    EXPECT_EQ(box.enabled(), level != 1);
  }
}

TEST_F(FiringTest, TheBubbleGrowsWhileHeldAndFliesOffOnlyAtFullSize) {
  start();
  Firing& bubbleGun = gun("HandBubbleGun");
  input().hold(fire());
  frames(1);
  ASSERT_NE(bubbleGun.bubble().get(), nullptr);
  GameObject& bubble = *bubbleGun.bubble();
  EXPECT_EQ(bubble.parent(), &bubbleGun.gameObject());
  EXPECT_EQ(logCount("Im Firing Bubble"), 1u);
  EXPECT_EQ(bubble.transform().localScale(), glm::vec3(0.0f)) << "the shown scale lags a step";

  // Let go after 12 growth steps: not yet full, so it stays at the gun.
  frames(11 * kFramesPerShot);
  // The first frame made growth step one and the 44 after it made eleven more, so the button comes
  // up right after the twelfth.
  input().release(fire());
  frames(10);
  auto& growth = *bubble.GetComponent<IncreaseBubbleSize>();
  EXPECT_FALSE(growth.BubbleEnoughSize);
  EXPECT_EQ(bubble.parent(), &bubbleGun.gameObject());
  EXPECT_TRUE(body(bubble).isKinematic());
  // A step adds 0.01 and the shown scale is one step behind, so twelve steps show 11 x 0.01 =
  // 0.11.
  EXPECT_NEAR(bubble.transform().localScale().x, 0.11f, 1e-5f);

  // The 13th step fills it; the frames between shots release it.
  input().hold(fire());
  // The ten idle frames outlasted the four-frame wait, so this first held frame is already a shot
  // frame.
  frames(1);
  EXPECT_TRUE(growth.BubbleEnoughSize);
  EXPECT_NEAR(bubble.transform().localScale().x, 0.12f, 1e-5f);
  EXPECT_EQ(bubble.parent(), &bubbleGun.gameObject()) << "held on a shot frame";
  frames(1);
  EXPECT_EQ(bubble.parent(), nullptr);
  EXPECT_FALSE(body(bubble).isKinematic());
  EXPECT_TRUE(bubble.GetComponent<SphereCollider>()->isTrigger);
  input().release(fire());
  const float z = bubble.transform().position().z;
  frames(10);
  EXPECT_LT(bubble.transform().position().z, z - 0.05f) << "pushed along the aim";
  EXPECT_NEAR(bubble.transform().localScale().x, 0.12f, 1e-5f) << "full size stops the growth";

  // Firing again takes the same bubble back to the gun on the shot frame:
  // one bubble per gun and level.
  input().hold(fire());
  frames(1);
  EXPECT_EQ(bubble.parent(), &bubbleGun.gameObject());
  EXPECT_EQ(bubbleGun.bubble().get(), &bubble);
  // The count reaches 2 although the object is still the first one, so it does not tell how many
  // bubbles exist.
  EXPECT_EQ(bubbleGun.bubblesMade(), 2);
  EXPECT_EQ(bubbleGun.gameObject().GetComponentsInChildren<IncreaseBubbleSize>().size(), 1u);
}

TEST_F(FiringTest, AReleasedBubbleCatchesTheNeighbourAndStopsGrowing) {
  start(6);
  gun("HandBubbleGun");
  input().hold(fire());
  // Counting from 0, frame 48 is the thirteenth shot frame and fills the bubble, and frame 49 lets
  // it go.
  frames(12 * kFramesPerShot + 2);  // full size, released on the frame after
  input().release(fire());
  ASSERT_EQ(copies("Bubble").size(), 1u);
  GameObject& bubble = *copies("Bubble").front();
  ASSERT_EQ(bubble.parent(), nullptr);
  GameObject& neighbour = object("Neighbour");
  // The aim is along -z, so this spot lies 0.8 ahead on the bubble's path.
  const glm::vec3 ahead = bubble.transform().position() + glm::vec3(0.0f, 0.0f, -0.8f);
  neighbour.transform().setPosition({ahead.x, 0.0f, ahead.z});
  seconds(1);
  EXPECT_EQ(neighbour.parent(), &bubble);
  EXPECT_TRUE(bubble.GetComponent<DetectEnemy>()->moveUpward());
  EXPECT_FALSE(bubble.GetComponent<IncreaseBubbleSize>()->enabled());
}

}  // namespace
}  // namespace hc::test

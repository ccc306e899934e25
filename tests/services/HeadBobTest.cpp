/*
 * Walks a body with a camera on it and watches how far the view dips. The bob shows up in the
 * camera's shift and not in its transform, and it fades with a weight that reaches 1 while walking
 * and 0 at rest. The tests cover walking and stopping, the player setting, and a paused game.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/PlayerSettings.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/runtime/World.h"
#include "engine/services/HeadBob.h"

namespace hc {
namespace {

class HeadBobTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    world_.provide(&settings_);
    GameObject& body = world_.createObject("Body");
    GameObject& eye = world_.createObject("Camera");
    // The camera is a child of the body, so moving the body carries it along at a fixed local
    // height.
    eye.transform().setParent(&body.transform(), false);
    eye.transform().setLocalPosition({0, 1.6f, 0});
    camera_ = &eye.AddComponent<Camera>();
    bob_ = &eye.AddComponent<HeadBob>();
    body_ = &body;
    world_.step(kFrame);
  }
  // Moves the body at `speed` m/s along -z for `frames` frames; returns the
  // largest dip of the view seen.
  float walk(float speed, int frames) {
    // Starting at zero means an upward shift does not count: the result is 0 when the view never
    // dips.
    float deepest = 0.0f;
    for (int i = 0; i < frames; ++i) {
      // At 4 m/s this moves the body about 0.067 m per frame, set before the step so that the step
      // sees the new position.
      body_->transform().setPosition(body_->transform().position() +
                                     glm::vec3(0, 0, -speed * kFrame));
      world_.step(kFrame);
      deepest = std::max(deepest, -camera_->bobShift().y);
    }
    return deepest;
  }
  void setHeadBob(bool on) { settings_.set(std::string(PlayerSettings::kHeadBob), on); }

  // Declared before the world, which is handed a pointer to it: members are destroyed in reverse
  // order, so the settings outlive the world.
  Settings settings_;
  World world_;
  GameObject* body_ = nullptr;
  Camera* camera_ = nullptr;
  HeadBob* bob_ = nullptr;
};

TEST_F(HeadBobTest, WalkingDipsTheViewAndStandingStillSettlesIt) {
  EXPECT_EQ(walk(0.0f, 30), 0.0f);
  const float deepest = walk(4.0f, 60);
  EXPECT_GT(deepest, 0.5f * bob_->bobHeight);
  EXPECT_LE(deepest, bob_->bobHeight + 1e-6f);
  EXPECT_EQ(bob_->weight(), 1.0f);
  EXPECT_EQ(camera_->transform().position().y, 1.6f);  // only the view moves

  // 20 frames, a third of a second, must be enough for the weight to run out completely.
  walk(0.0f, 20);
  EXPECT_EQ(bob_->weight(), 0.0f);
  EXPECT_EQ(camera_->bobShift(), glm::vec3(0.0f));
}

TEST_F(HeadBobTest, TheSettingTurnsItOffAtOnce) {
  walk(4.0f, 30);
  setHeadBob(false);
  // A single frame is allowed, so the bob must drop out at once and not fade.
  EXPECT_EQ(walk(4.0f, 1), 0.0f);
  EXPECT_EQ(walk(4.0f, 60), 0.0f);
  setHeadBob(true);
  EXPECT_GT(walk(4.0f, 60), 0.0f);
}

TEST_F(HeadBobTest, HoldsStillWhileTheGameIsPaused) {
  walk(4.0f, 17);
  const glm::vec3 held = camera_->bobShift();
  world_.time().setTimeScale(0.0f);
  // The body still moves while time stands still, so the held shift comes from the pause and not
  // from a standing body.
  walk(4.0f, 10);
  EXPECT_EQ(camera_->bobShift(), held);
}

}  // namespace
}  // namespace hc

/*
 * Steps a world holding one rig with a camera and a shaker, and compares the camera's view with
 * the view its transform alone would give. The shake may alter the view but must leave the
 * transform where it was put. Pausing has to hold the offset, and switching the shaker off has to
 * end the shake.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/runtime/World.h"
#include "engine/services/CameraShake.h"

namespace hc {
namespace {

class CameraShakeTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    GameObject& rig = world_.createObject("Rig");
    rig.transform().setPosition({1, 1.6f, 2});
    camera_ = &rig.AddComponent<Camera>();
    shake_ = &rig.AddComponent<CameraShake>();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world_.step(kFrame);
  }
  // Builds the view from the transform only, so a difference from the camera's view is the shake's
  // doing.
  glm::mat4 restingView() const {
    const Transform& t = camera_->transform();
    return glm::lookAt(t.position(), t.position() + t.forward(), t.up());
  }

  World world_;
  Camera* camera_ = nullptr;
  CameraShake* shake_ = nullptr;
};

TEST_F(CameraShakeTest, FadesInAndMovesOnlyTheView) {
  EXPECT_EQ(CameraShake::instance.get(), shake_);
  shake_->StartShake(4, 4, 0.1f);
  frames(3);
  // The fade-in of 0.1 s takes six frames at 1/60 s, so three frames give half strength.
  EXPECT_NEAR(shake_->strength(), 0.5f, 0.01f);
  frames(3);
  EXPECT_EQ(shake_->strength(), 1.0f);

  glm::vec3 previous = shake_->positionOffset();
  int moved = 0;
  for (int i = 0; i < 30; ++i) {
    frames(1);
    const glm::vec3 offset = shake_->positionOffset();
    // Each axis may reach 4 * 0.15 = 0.6; all three at once give 0.6 * sqrt(3), about 1.04.
    EXPECT_LE(glm::length(offset), 4 * 0.15f * std::sqrt(3.0f));
    EXPECT_LE(glm::length(shake_->rotationOffset()), 4 * std::sqrt(3.0f));
    // The comparison adds 1 for a changed offset, so 30 at the end means no frame repeated the one
    // before.
    moved += offset != previous;
    previous = offset;
  }
  EXPECT_EQ(moved, 30);
  EXPECT_EQ(camera_->viewShift(), shake_->positionOffset());
  EXPECT_NE(camera_->view(), restingView());
  EXPECT_EQ(camera_->transform().position(), glm::vec3(1, 1.6f, 2));
}

TEST_F(CameraShakeTest, SwitchingOffEndsTheShakeForGood) {
  shake_->StartShake(4, 4, 0.1f);
  frames(10);
  shake_->setEnabled(false);
  EXPECT_FALSE(shake_->shaking());
  EXPECT_EQ(camera_->view(), restingView());
  shake_->setEnabled(true);
  frames(10);
  EXPECT_FALSE(shake_->shaking());
  EXPECT_EQ(camera_->view(), restingView());
}

TEST_F(CameraShakeTest, StandsStillWhileTheGameIsPaused) {
  shake_->StartShake(2, 10, 0.0f);
  frames(5);
  world_.time().setTimeScale(0.0f);
  // One paused frame runs before the offset is taken, so the comparison is between paused frames.
  frames(1);
  const glm::vec3 held = shake_->positionOffset();
  frames(20);
  EXPECT_EQ(shake_->positionOffset(), held);
}

TEST_F(CameraShakeTest, ASwitchedOffShakerStartsNothing) {
  shake_->setEnabled(false);
  // The request is dropped, not kept for later: enabling the shaker again brings no shake.
  shake_->StartShake(4, 4, 0.1f);
  shake_->setEnabled(true);
  frames(10);
  EXPECT_FALSE(shake_->shaking());
  EXPECT_EQ(camera_->view(), restingView());
  EXPECT_EQ(world_.log().lines().back(),
            "Warning: Rig: the camera shake is off, so no shake starts");
}

}  // namespace
}  // namespace hc

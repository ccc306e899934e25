#include "game/player/SC_FPSController.h"

#include <functional>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "tests/game/player/SandboxGame.h"

namespace hc::test {
namespace {

class FPSControllerTest : public SandboxGame {
 protected:
  SC_FPSController& player() { return *SC_FPSController::instance; }
  Animator& hands() { return component<Animator>("Player/Camera/Hands"); }
  glm::vec3 cameraForward() { return object("Player/Camera").transform().forward(); }
};

TEST_F(FPSControllerTest, RegistersItselfOnItsFirstFrame) {
  EXPECT_EQ(SC_FPSController::instance.get(), object("Player").GetComponent<SC_FPSController>());
  EXPECT_EQ(player().characterController.get(),
            object("Player").GetComponent<CharacterController>());
}

TEST_F(FPSControllerTest, PitchStaysWithinTheLimitHoweverLongTheLookIsHeld) {
  struct Case {
    float mouseY, pitch;
    bool looksDown;
  };
  for (const Case c : {Case{5.0f, -45.0f, false}, Case{-5.0f, 45.0f, true}}) {
    SCOPED_TRACE(c.mouseY);
    input().setAxis(Axis::MouseY, c.mouseY);
    frames(120);
    EXPECT_FLOAT_EQ(player().rotationX, c.pitch);
    EXPECT_NEAR(glm::degrees(std::asin(cameraForward().y)), c.looksDown ? -45.0f : 45.0f, 1e-3f);
  }
}

TEST_F(FPSControllerTest, MouseXTurnsTheBodyRightAndOnlyAfterTheMove) {
  Transform& body = object("Player").transform();
  const glm::vec3 right = body.right();
  const glm::vec3 start = body.position();
  input().setAxis(Axis::MouseX, 45.0f);  // 90 degrees in one frame
  input().setAxis(Axis::Vertical, 1.0f);
  frames(1);
  // The move used the old facing: along the old forward, not the new one.
  EXPECT_NEAR(glm::dot(body.position() - start, right), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::dot(body.forward(), right), 1.0f, 1e-4f);
}

TEST_F(FPSControllerTest, TimeScaleZeroFreezesTheMoveButNotTheLook) {
  world().time().setTimeScale(0.0f);
  frames(1);  // the scale applies from the next frame
  const glm::vec3 start = object("Player").transform().position();
  input().setAxis(Axis::Vertical, 1.0f);
  input().setAxis(Axis::MouseY, -1.0f);
  frames(10);
  EXPECT_EQ(object("Player").transform().position(), start);
  EXPECT_FLOAT_EQ(player().rotationX, 20.0f);
}

// Hand parameters after one frame of the given input, starting from the
// gestures and the throw on and the empty hands idle (the sandbox's first frame).
struct HandCase {
  const char* name;
  std::function<void(SC_FPSController&)> pose;
  float vertical, horizontal;
  bool run;
  std::vector<const char*> on, off;
};

class HandPoseTest : public FPSControllerTest, public ::testing::WithParamInterface<HandCase> {};

TEST_P(HandPoseTest, FollowsTheInputAndTheHeldItem) {
  const HandCase& c = GetParam();
  for (const char* held : {"ThrowObjects", "ThumbDown", "ComeCallOneHand", "ApplePoseIdle"})
    hands().SetBool(held, true);
  c.pose(player());
  input().setAxis(Axis::Vertical, c.vertical);
  input().setAxis(Axis::Horizontal, c.horizontal);
  if (c.run) input().hold(InputControl::key(VirtualKey::LeftShift));
  frames(1);
  for (const char* name : c.on) EXPECT_TRUE(hands().GetBool(name)) << name;
  for (const char* name : c.off) EXPECT_FALSE(hands().GetBool(name)) << name;
}

void emptyHands(SC_FPSController&) {}
void holdApple(SC_FPSController& p) {
  p.NoItemPose = false;
  p.ApplePose = true;
}
void holdNothingAtAll(SC_FPSController& p) {
  p.NoItemPose = false;
}

INSTANTIATE_TEST_SUITE_P(
    Hands, HandPoseTest,
    ::testing::Values(
        // Forward only runs the rest step too: gestures cleared, walk wins over idle.
        HandCase{"ForwardOnly",
                 emptyHands,
                 1,
                 0,
                 false,
                 {"Walk"},
                 {"Idle", "Run", "ThrowObjects", "ThumbDown", "ComeCallOneHand"}},
        HandCase{"Diagonal",
                 emptyHands,
                 1,
                 1,
                 false,
                 {"Walk", "ThrowObjects", "ThumbDown", "ComeCallOneHand"},
                 {"Idle", "Run"}},
        HandCase{"Standing", emptyHands, 0, 0, false, {"Idle"}, {"Walk", "Run", "ThrowObjects"}},
        HandCase{"Running", emptyHands, 0, -1, true, {"Run"}, {"Walk", "Idle"}},
        HandCase{"AppleForward",
                 holdApple,
                 1,
                 0,
                 false,
                 {"ApplePoseWalk", "ThrowObjects"},
                 {"ApplePoseIdle", "ApplePoseRunning", "Walk"}},
        // The item families leave the empty-hand parameters as they were.
        HandCase{"AppleStanding",
                 holdApple,
                 0,
                 0,
                 false,
                 {"ApplePoseIdle", "ThrowObjects", "Idle"},
                 {"ApplePoseWalk"}},
        HandCase{"NoPoseAtAll",
                 holdNothingAtAll,
                 1,
                 0,
                 false,
                 {"ThrowObjects", "ApplePoseIdle", "ThumbDown", "Idle"},
                 {"Walk"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FPSControllerTest, ThrowKeyWaitsForAReadyHandObject) {
  for (const bool ready : {false, true}) {
    SCOPED_TRACE(ready);
    hands().SetBool("ThrowObjects", false);
    player().isFryPanInHand = true;
    player().HandObjectThrow = ready;
    input().setAxis(Axis::Horizontal, 1.0f);  // sideways only, so the rest step clears nothing
    input().setAxis(Axis::Vertical, 1.0f);
    input().hold(InputControl::key(VirtualKey::T));
    frames(1);
    EXPECT_EQ(hands().GetBool("ThrowObjects"), ready);
    EXPECT_EQ(player().isFryPanInHand, !ready);
  }
}

TEST_F(FPSControllerTest, FryPanHitLastsOneFramePerPress) {
  player().isFryPanInHand = true;
  input().press(InputControl::button(InputButton::Fire1));
  frames(1);
  EXPECT_TRUE(hands().GetBool("FryPanPoseHitting"));
  EXPECT_FALSE(hands().GetBool("FryPanPoseIdle"));
  frames(1);
  EXPECT_FALSE(hands().GetBool("FryPanPoseHitting"));
  EXPECT_TRUE(hands().GetBool("FryPanPoseIdle"));
}

TEST_F(FPSControllerTest, JumpsOnlyFromTheGroundAndFallsAtTheGravity) {
  frames(10);  // settle onto the floor
  ASSERT_TRUE(player().characterController->isGrounded());
  input().hold(InputControl::key(VirtualKey::Space));
  const float fallPerFrame = player().gravity * static_cast<float>(kFrame);
  int jumps = 0;
  float previous = player().moveDirection.y;
  for (int i = 0; i < 70; ++i) {
    const bool wasGrounded = player().characterController->isGrounded();
    frames(1);
    const float now = player().moveDirection.y;
    if (wasGrounded) {
      EXPECT_FLOAT_EQ(now, player().jumpSpeed) << "frame " << i;
      ++jumps;
    } else {
      EXPECT_NEAR(previous - now, fallPerFrame, 1e-4f) << "frame " << i;
    }
    previous = now;
  }
  EXPECT_EQ(jumps, 2);  // one from the start, one again on landing
}

}  // namespace
}  // namespace hc::test

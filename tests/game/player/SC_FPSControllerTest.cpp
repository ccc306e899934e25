#include "game/player/SC_FPSController.h"

#include <algorithm>
#include <functional>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/platform/PlayerSettings.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/MathUtil.h"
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

// The player's settings sit over the scene's look speed.
TEST_F(FPSControllerTest, SensitivityScalesTheLookAndInvertYTurnsThePitchOver) {
  struct Case {
    double sensitivity;
    bool invertY;
    float pitch;  // after one frame of Mouse Y 2 at the scene's look speed 2
  };
  const Case cases[] = {{1.0, false, -4.0f}, {2.0, false, -8.0f}, {0.5, true, 2.0f}};
  Settings& settings = *world().service<Settings>();
  for (const Case& c : cases) {
    settings.set(std::string(PlayerSettings::kMouseSensitivity), c.sensitivity);
    settings.set(std::string(PlayerSettings::kInvertY), c.invertY);
    player().rotationX = 0.0f;
    input().setAxis(Axis::MouseY, 2.0f);
    frames(1);
    EXPECT_FLOAT_EQ(player().rotationX, c.pitch) << c.sensitivity;
  }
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

// The sandbox's stairs (x 5..8, 0.25 m steps climbing towards -z from
// z = -1.9 to the upper floor, 2 m up, at z < -4), walked up and back down
// through the input axes, facing along them, sideways and at an angle; the
// neighbour is kept out of the way.
struct StairWalk {
  const char* name;
  float yaw;  // degrees to the left of facing up the stairs
  float vertical, horizontal;
  bool run;
};

class SandboxStairsTest : public FPSControllerTest,
                          public ::testing::WithParamInterface<StairWalk> {
 protected:
  static constexpr float kUpperFloor = 2.0f;

  Transform& body() { return object("Player").transform(); }
  // Holds the axes until `arrived` (four seconds at most): the highest the
  // feet got and the longest run of frames off the ground.
  struct Walk {
    bool arrived = false;
    float highest = -1e9f;
    int longestInAir = 0;
  };
  template <class Arrived>
  Walk walk(float direction, Arrived arrived) {
    input().setAxis(Axis::Vertical, GetParam().vertical * direction);
    input().setAxis(Axis::Horizontal, GetParam().horizontal * direction);
    Walk w;
    int inAir = 0;
    for (int i = 0; i < 240 && !w.arrived; ++i) {
      frames(1);
      w.highest = std::max(w.highest, body().position().y);
      inAir = player().characterController->isGrounded() ? 0 : inAir + 1;
      w.longestInAir = std::max(w.longestInAir, inAir);
      w.arrived = arrived();
    }
    input().setAxis(Axis::Vertical, 0.0f);
    input().setAxis(Axis::Horizontal, 0.0f);
    return w;
  }
};

TEST_P(SandboxStairsTest, WalksUpAndDownWithoutStickingHoveringOrFlying) {
  object("Neighbour").SetActive(false);
  body().setPosition({6.5f, 0.02f, -0.5f});
  body().setRotation(glm::angleAxis(glm::radians(GetParam().yaw), kUp));
  frames(5);
  if (GetParam().run) input().hold(InputControl::key(VirtualKey::LeftShift));

  const Walk up = walk(1.0f, [&] { return body().position().z < -4.6f; });
  EXPECT_TRUE(up.arrived) << "stuck at " << body().position().z << ", " << body().position().y;
  EXPECT_LT(up.highest, kUpperFloor + 0.06f);  // no launch off the top
  EXPECT_EQ(up.longestInAir, 0);
  frames(10);
  EXPECT_NEAR(body().position().y, kUpperFloor, 0.03f);
  EXPECT_TRUE(player().characterController->isGrounded());

  const Walk down = walk(-1.0f, [&] { return body().position().z > -0.8f; });
  EXPECT_TRUE(down.arrived) << "stuck at " << body().position().z << ", " << body().position().y;
  EXPECT_LT(down.highest, kUpperFloor + 0.06f);
  EXPECT_EQ(down.longestInAir, 0);  // on the ground down every step
  frames(10);
  EXPECT_NEAR(body().position().y, 0.0f, 0.03f);
  EXPECT_TRUE(player().characterController->isGrounded());
}

INSTANTIATE_TEST_SUITE_P(Sandbox, SandboxStairsTest,
                         ::testing::Values(StairWalk{"Walking", 0, 1, 0, false},
                                           StairWalk{"Running", 0, 1, 0, true},
                                           StairWalk{"Strafing", 90, 0, 1, false},
                                           StairWalk{"Diagonally", 45, 1, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hc::test

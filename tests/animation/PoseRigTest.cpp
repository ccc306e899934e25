#include "engine/animation/PoseRig.h"

#include <gtest/gtest.h>

#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/AnimationTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/World.h"

namespace hc {
namespace {

constexpr double kFrame = 0.05;

// A walker with a leg that holds forward while walking, an arm that swings
// once per metre walked and a hand that waves while "Wave" is set. The leg's
// scene rotation is a quarter turn about y, which every pose keeps.
class PoseRigTest : public ::testing::Test {
 protected:
  World world;
  GameObject& walker = makeWalker();
  GameObject& leg = limb("Leg");
  GameObject& arm = limb("Arm");
  GameObject& hand = limb("Hand");
  Animator& animator = walker.AddComponent<Animator>();
  PoseRig& rig = walker.AddComponent<PoseRig>();
  const glm::quat legRest = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));

  PoseRigTest() {
    leg.transform().setLocalRotation(legRest);
    animator.bools = {"walk", "Wave", "Bye"};
    animator.states = {"Idle", "Walk"};
    animator.transitions = {{"Idle", "Walk", "", "walk", true, 0.0f},
                            {"Walk", "Idle", "", "walk", false, 0.0f}};
    rig.blendTime = 0.2f;
    rig.poses = {
        {"", {"Wave", "Bye"}, 0.5f, 0.0f, {{&hand, {0, 0, 0}, {0, 0, 40}, 0.25f}}},
        {"Walk",
         {},
         0.0f,
         1.0f,
         {{&leg, {20, 0, 0}, {0, 0, 0}, 0.0f}, {&arm, {}, {30, 0, 0}, 0.0f}}},
    };
    walker.SetActive(true);
  }
  // Asleep until its fields are filled in, as the scene loader does.
  GameObject& makeWalker() {
    auto walker = std::make_unique<GameObject>("Walker");
    walker->SetActive(false);
    return world.createObject("Street").addChild(std::move(walker));
  }
  GameObject& limb(const char* name) { return walker.addChild(std::make_unique<GameObject>(name)); }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.step(kFrame);
  }
  // Degrees of `o`'s turn away from `rest`.
  static float turn(const GameObject& o, const glm::quat& rest = glm::quat(1, 0, 0, 0)) {
    return glm::degrees(glm::angle(glm::inverse(rest) * o.transform().localRotation()));
  }
};

TEST_F(PoseRigTest, JointsBlendIntoTheStatesPoseAndBackToRest) {
  step();
  EXPECT_EQ(rig.currentPose(), -1);
  EXPECT_NEAR(turn(leg, legRest), 0.0f, 1e-3f);

  animator.SetBool("walk", true);
  step();  // the animator turns to "Walk"; the rig follows in the same frame
  ASSERT_EQ(rig.currentPose(), 1);
  float last = turn(leg, legRest);
  EXPECT_GT(last, 0.0f);
  EXPECT_LT(last, 20.0f);
  for (int i = 0; i < 3; ++i) {
    step();
    EXPECT_GT(turn(leg, legRest), last);
    last = turn(leg, legRest);
  }
  EXPECT_NEAR(last, 20.0f, 0.01f);

  animator.SetBool("walk", false);
  step();
  EXPECT_GT(turn(leg, legRest), 1.0f);  // still on its way back
  step(4);
  EXPECT_EQ(rig.currentPose(), -1);
  EXPECT_NEAR(turn(leg, legRest), 0.0f, 1e-3f);
}

TEST_F(PoseRigTest, TheStrideKeepsPaceWithTheDistanceTravelled) {
  animator.SetBool("walk", true);
  step(5);
  const float standing = rig.cycle();
  step(5);
  EXPECT_FLOAT_EQ(rig.cycle(), standing);  // no time-based cycle: standing still, no stride

  struct Case {
    float metresPerFrame;
    float cycleAfterTwoFrames;
  };
  for (const Case c : {Case{0.05f, 0.1f}, Case{0.1f, 0.2f}, Case{10.0f, 0.5f}}) {
    const float before = rig.cycle();
    for (int i = 0; i < 2; ++i) {
      walker.transform().setPosition(walker.transform().position() +
                                     glm::vec3(c.metresPerFrame, 0.3f, 0.0f));
      step();
    }
    // A jump of ten metres counts as a quarter stride at most; rising is no stride.
    EXPECT_NEAR(glm::fract(rig.cycle() - before + 1.0f), c.cycleAfterTwoFrames, 1e-4f)
        << c.metresPerFrame;
  }
  step(4);
  EXPECT_NEAR(turn(arm), 30.0f * std::abs(std::sin(glm::two_pi<float>() * rig.cycle())), 0.01f);
}

TEST_F(PoseRigTest, TheFirstMatchingPoseWins) {
  animator.SetBool("walk", true);
  animator.SetBool("Wave", true);
  step(5);
  EXPECT_EQ(rig.currentPose(), 0);
  EXPECT_NEAR(turn(leg, legRest), 0.0f, 1e-3f);  // the wave does not hold the leg
  const float a = turn(hand);
  step(2);
  EXPECT_NE(turn(hand), a);  // the wave runs on its own clock
  animator.SetBool("Wave", false);
  animator.SetBool("Bye", true);  // either of its bools
  step();
  EXPECT_EQ(rig.currentPose(), 0);
  animator.SetBool("Bye", false);
  step(5);
  EXPECT_EQ(rig.currentPose(), 1);
  EXPECT_NEAR(turn(hand), 0.0f, 1e-3f);
}

TEST(PoseRigSceneTest, RefusesFaultyPoses) {
  World world;
  GameObject& o = world.createObject("Walker");
  PoseRig& rig = o.AddComponent<PoseRig>();
  TypeRegistry registry;
  registerAnimationTypes(registry);
  const NoReferences ctx(registry);
  const FieldInfo& poses = *registry.find("PoseRig")->field("poses");
  poses.set(rig, nlohmann::json::parse(R"([{"state": "Idle", "cycle": 2, "swings": []}])"), ctx);
  EXPECT_EQ(poses.get(rig),
            nlohmann::json::parse(R"([{"state": "Idle", "cycle": 2.0, "swings": []}])"));
  for (const char* bad : {R"([{"state": "Walk", "speed": 1}])", R"([{"stride": -1}])",
                          R"([{"swings": [{"angle": [1, 0, 0]}]}])",
                          R"([{"swings": [{"joint": "@Leg", "bend": 1}]}])", R"(["Walk"])"}) {
    EXPECT_THROW(poses.set(rig, nlohmann::json::parse(bad), ctx), FieldError) << bad;
  }
}

}  // namespace
}  // namespace hc

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/PoseRig.h"
#include "game/neighbour/NeighbourAi.h"
#include "game/neighbour/PlayerFollower.h"
#include "game/player/PlayerInteractions.h"
#include "tests/game/player/SandboxGame.h"

namespace hc::test {
namespace {

// The sandbox's neighbour and kid as the player would see them: their limbs
// are turned from their animators' states, and read back here headless.
class CharacterPoseTest : public SandboxGame {
 protected:
  NeighbourAi& ai() { return *NeighbourAi::instance; }
  const std::string& neighbourState() { return component<Animator>("Neighbour").currentState(); }
  // Degrees a joint is turned from its rest about `axis` (x: forward swing).
  float angle(const std::string& joint, int axis = 0) {
    return glm::degrees(glm::eulerAngles(object(joint).transform().localRotation())[axis]);
  }
  // How far a joint swings to and fro about `axis` over `s` seconds.
  float swingOver(const std::string& joint, double s, int axis = 0) {
    float most = -180.0f, least = 180.0f;
    for (int i = 0; i < static_cast<int>(s / kFrame); ++i) {
      frames(1);
      most = std::max(most, angle(joint, axis));
      least = std::min(least, angle(joint, axis));
    }
    return most - least;
  }
  // How high a part of him is above his feet, in metres.
  float height(const std::string& part) {
    return object(part).transform().position().y - object("Neighbour").transform().position().y;
  }
  void chaseFromAfar() {
    ai().chase_Distance = ai().current_Chase_Distance = 100.0f;
    ai().enemyState = NeighbourAii::CHASE;
  }
};

TEST_F(CharacterPoseTest, TheNeighbourWalksOnPatrolAndRunsWhenChasing) {
  seconds(0.5);
  ASSERT_EQ(neighbourState(), "Walk");
  const float walking = swingOver("Neighbour/Rig/LeftLeg", 1.5);
  EXPECT_GT(walking, 30.0f);
  EXPECT_NEAR(angle("Neighbour/Rig/Body/Head"), 0.0f, 0.5f);

  chaseFromAfar();
  int frame = 0;
  while (neighbourState() != "Run" && frame++ < 10) frames(1);
  ASSERT_EQ(neighbourState(), "Run");
  // The head dips towards the run's 10 degrees over a few frames, not at once.
  const float firstFrame = angle("Neighbour/Rig/Body/Head");
  EXPECT_GT(firstFrame, 0.0f);
  EXPECT_LT(firstFrame, 5.0f);
  frames(4);
  EXPECT_GT(angle("Neighbour/Rig/Body/Head"), firstFrame);
  seconds(0.3);
  EXPECT_NEAR(angle("Neighbour/Rig/Body/Head"), 10.0f, 0.1f);
  EXPECT_GT(swingOver("Neighbour/Rig/LeftLeg", 1.5), walking + 20.0f);
}

// Each row starts a plight (or, without a start, lets the last one go on)
// and looks at him `after` seconds later.
TEST_F(CharacterPoseTest, EachPlightOfTheNeighbourShowsItsPose) {
  Animator& anim = component<Animator>("Neighbour");
  const std::string body = "Neighbour/Rig/Body";
  struct Plight {
    const char* what;
    std::function<void()> start;
    double after;
    std::string state;  // empty: any state but a slip's
    std::function<void()> looks;
  };
  const Plight plights[] = {
      {"slipping", [&] { anim.SetTrigger("Slip"); }, 0.25, "Slip",
       [&] {
         EXPECT_GT(height("Neighbour/Rig/LeftLeg/Shoe"), 0.5f);  // feet out in front
         EXPECT_GT(height(body + "/LeftArm/Hand"), height(body + "/Head/Skull"));  // arms flung up
         EXPECT_GT(height(body + "/RightArm/Hand"), height(body + "/Head/Skull"));
       }},
      {"down on his back", nullptr, 0.45, "SlipDown",
       [&] {
         EXPECT_LT(height(body + "/Head/Skull"), 0.45f);
         EXPECT_LT(height("Neighbour/Rig/LeftLeg/Shoe"), 0.5f);
       }},
      {"sitting up", nullptr, 0.55, "SlipUp",
       [&] {
         EXPECT_GT(height(body + "/Head/Skull"), 0.6f);
         EXPECT_LT(height(body + "/Head/Skull"), 1.2f);
       }},
      {"on his feet again", nullptr, 0.5, "",
       [&] { EXPECT_GT(height(body + "/Head/Skull"), 1.5f); }},
      {"fleeing in fear",
       [&] {
         ai().isEnemyFeelFear = true;
         chaseFromAfar();
       },
       0.6, "Run",
       [&] {
         EXPECT_TRUE(anim.GetBool("Frightened"));
         EXPECT_LT(angle(body), -20.0f);                                           // hunched
         EXPECT_GT(height(body + "/LeftArm/Hand"), height(body + "/Head/Skull"));  // hands up
         EXPECT_GT(height(body + "/RightArm/Hand"), height(body + "/Head/Skull"));
       }},
      // Stood still, whatever his animator still means to do.
      {"cowering where he stands", [&] { ai().runSpeed = 0.0f; }, 1.5, "",
       [&] {
         EXPECT_LT(angle(body), -20.0f);
         EXPECT_GT(height(body + "/LeftArm/Hand"),
                   height(body + "/LeftArm"));  // shielding his head
         EXPECT_GT(height(body + "/RightArm/Hand"), height(body + "/RightArm"));
       }},
      {"caught in the bubble", [&] { anim.SetBool("Falling", true); }, 0.5, "Fall",
       [&] { EXPECT_LT(angle(body + "/LeftArm", 2), -45.0f); }},  // thrown out sideways
      {"reaching for the player",
       [&] {
         anim.SetBool("Falling", false);
         anim.SetTrigger("Attack");
       },
       0.5, "Attack",
       [&] {  // both arms out in front
         EXPECT_GT(angle(body + "/RightArm"), 60.0f);
         EXPECT_GT(angle(body + "/LeftArm"), 60.0f);
       }},
  };
  for (const Plight& p : plights) {
    SCOPED_TRACE(p.what);
    if (p.start) p.start();
    seconds(p.after);
    if (p.state.empty())
      EXPECT_FALSE(neighbourState().starts_with("Slip")) << neighbourState();
    else
      EXPECT_EQ(neighbourState(), p.state);
    p.looks();
  }
}

TEST_F(CharacterPoseTest, TheKidRunsAfterThePlayerWavesGoodbyeAndStandsByWhenClose) {
  object("Player").transform().setPosition({-7.0f, 0.02f, 5.0f});
  seconds(0.5);
  ASSERT_TRUE(component<Animator>("Kid/Model").GetBool("run"));
  EXPECT_GT(swingOver("Kid/Model/Rig/LeftLeg", 1.0), 40.0f);

  component<PlayerFollower>("Kid").CheckKid();
  seconds(2.5);
  ASSERT_TRUE(component<Animator>("Kid/Model").GetBool("bye"));
  const glm::quat a = object("Kid/Model/Rig/Body/RightArm").transform().localRotation();
  EXPECT_GT(glm::degrees(glm::angle(a)), 120.0f);  // the arm is up
  frames(10);
  const glm::quat b = object("Kid/Model/Rig/Body/RightArm").transform().localRotation();
  EXPECT_GT(glm::degrees(glm::angle(glm::inverse(a) * b)), 5.0f);  // and waving

  const glm::vec3 kid = object("Kid").transform().position();
  object("Player").transform().setPosition(kid + glm::vec3(0.4f, 0.02f, 0.0f));
  seconds(0.5);
  ASSERT_TRUE(component<Animator>("Kid/Model").GetBool("idle"));
  const glm::quat down = object("Kid/Model/Rig/Body/RightArm").transform().localRotation();
  EXPECT_LT(glm::degrees(glm::angle(down)), 10.0f);                // the arm down again
  EXPECT_GT(swingOver("Kid/Model/Rig/Body/Head", 2.4, 1), 15.0f);  // looking about
  EXPECT_LT(swingOver("Kid/Model/Rig/LeftLeg", 1.0), 1.0f);        // standing still
}

TEST_F(CharacterPoseTest, ThePlayersHandsFollowTheirPoseSetters) {
  const std::string hands = "Player/Camera/Hands";
  seconds(0.5);
  EXPECT_NEAR(angle(hands), 0.0f, 1.5f);  // idle: barely breathing
  PlayerInteractions& interactions = component<PlayerInteractions>("Player");
  interactions.PickupFrontTrue();
  frames(2);
  EXPECT_LT(angle(hands), -1.0f);
  EXPECT_GT(angle(hands), -19.0f);  // on its way down, not there at once
  seconds(0.3);
  EXPECT_NEAR(angle(hands), -20.0f, 0.1f);  // reaching down in front
  interactions.PickupFrontFalse();
  seconds(0.3);
  EXPECT_NEAR(angle(hands), 0.0f, 1.5f);
}

}  // namespace
}  // namespace hc::test

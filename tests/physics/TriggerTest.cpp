#include <algorithm>

#include <gmock/gmock.h>

#include "tests/physics/PhysicsFixture.h"

namespace hc::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A 2 m trigger cube at the origin with a recorder; a kinematic ball with a
// recorder waits outside it.
class TriggerTest : public PhysicsFixture {
 protected:
  void SetUp() override {
    record(zone);
    record(ballBody.gameObject());
  }
  void moveBall(const glm::vec3& p) { ballBody.transform().setPosition(p); }

  GameObject& zone = box("Zone", glm::vec3(0.0f), glm::vec3(2.0f), true);
  Rigidbody& ballBody = ball("Ball", glm::vec3(5.0f, 0.0f, 0.0f), true);
};

TEST_F(TriggerTest, EnterThenStayEveryStepThenExitToBothObjects) {
  EXPECT_THAT(step(), IsEmpty());
  moveBall(glm::vec3(0.0f));
  EXPECT_THAT(step(), ElementsAre("Zone enter Ball", "Ball enter Zone", "Zone stay Ball",
                                  "Ball stay Zone"));
  EXPECT_THAT(step(), ElementsAre("Zone stay Ball", "Ball stay Zone"));
  EXPECT_THAT(step(), ElementsAre("Zone stay Ball", "Ball stay Zone"));
  moveBall(glm::vec3(5.0f, 0.0f, 0.0f));
  EXPECT_THAT(step(), ElementsAre("Zone exit Ball", "Ball exit Zone"));
  EXPECT_THAT(step(), IsEmpty());
}

TEST_F(TriggerTest, StayIsReportedOncePerPhysicsStepNotPerFrame) {
  moveBall(glm::vec3(0.0f));
  events.clear();
  world.step(0.1);  // five physics steps in one frame
  EXPECT_EQ(std::count(events.begin(), events.end(), "Zone stay Ball"), 5);
  EXPECT_EQ(std::count(events.begin(), events.end(), "Zone enter Ball"), 1);
}

TEST_F(TriggerTest, OnlyAPenetratingContactCountsAsInside) {
  struct Case {
    glm::vec3 position;
    bool inside;
  };
  // Near the corner the bounding boxes overlap but the ball stays clear of the cube.
  const Case cases[] = {{{1.4f, 1.4f, 0.0f}, false},
                        {{1.3f, 0.0f, 0.0f}, true},
                        {{1.6f, 0.0f, 0.0f}, false},
                        {{0.0f, -1.2f, 0.0f}, true}};
  for (const Case& c : cases) {
    moveBall(c.position);
    const std::vector<std::string> got = step();
    EXPECT_EQ(std::count(got.begin(), got.end(), "Zone stay Ball") == 1, c.inside)
        << c.position.x << "," << c.position.y;
    moveBall(glm::vec3(5.0f, 0.0f, 0.0f));
    steps(1);
  }
}

TEST_F(TriggerTest, SwitchedOffComponentGetsNoCallbacks) {
  EventRecorder& muted = record(ballBody.gameObject());
  muted.setEnabled(false);
  moveBall(glm::vec3(0.0f));
  const std::vector<std::string> got = step();
  EXPECT_EQ(std::count(got.begin(), got.end(), "Ball enter Zone"), 1);
}

TEST_F(TriggerTest, TriggerSeesACharacterMovedIntoIt) {
  GameObject& player = inactive("Player", glm::vec3(0.0f, -1.0f, 4.0f));
  player.AddComponent<CharacterController>().height = 1.0f;
  record(player);
  player.SetActive(true);
  player.GetComponent<CharacterController>()->Move(glm::vec3(0.0f, 0.0f, -4.0f));
  EXPECT_THAT(step(), testing::Contains("Zone enter Player"));
}

// A trigger standing on its own notices only moving things; one on a body
// (a thrown or flying volume) also notices the static wall it meets, whether
// the body falls freely or is carried. Two static solids never notice each other.
TEST_F(TriggerTest, OnlyATriggerOnABodyNoticesStaticColliders) {
  struct Case {
    const char* name;
    bool trigger, body, kinematic;
    bool notices;
  };
  const Case cases[] = {{"lone trigger", true, false, false, false},
                        {"trigger on a falling body", true, true, false, true},
                        {"trigger on a carried body", true, true, true, true},
                        {"lone solid ball", false, false, false, false}};
  GameObject& wall = box("Wall", glm::vec3(0.0f, 0.0f, 10.0f), glm::vec3(2.0f));
  record(wall);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& visitor = inactive("Visitor", glm::vec3(0.0f, 0.0f, 10.5f));
    auto& collider = visitor.AddComponent<SphereCollider>();
    collider.radius = 0.5f;
    collider.isTrigger = c.trigger;
    if (c.body) {
      Rigidbody& body = visitor.AddComponent<Rigidbody>();
      body.setKinematic(c.kinematic);
      body.setUseGravity(false);
    }
    record(visitor);
    visitor.SetActive(true);
    const std::vector<std::string> got = step();
    EXPECT_EQ(std::count(got.begin(), got.end(), "Visitor enter Wall") == 1, c.notices);
    EXPECT_EQ(std::count(got.begin(), got.end(), "Wall enter Visitor") == 1, c.notices);
    world.destroy(visitor);
    steps(1);
  }
}

// Leaving the trigger by going away (rather than by moving out) is silent,
// and coming back is a new Enter.
TEST_F(TriggerTest, GoingAwayWhileInsideGivesNoExit) {
  enum class Away {
    DeactivateBall,
    SwitchOffCollider,
    DestroyBall,
    DeactivateZone,
    SwitchOffZoneCollider
  };
  for (Away away : {Away::DeactivateBall, Away::SwitchOffCollider, Away::DestroyBall,
                    Away::DeactivateZone, Away::SwitchOffZoneCollider}) {
    SCOPED_TRACE(static_cast<int>(away));
    Rigidbody& body = ball("Visitor", glm::vec3(0.0f), true);
    GameObject& visitor = body.gameObject();
    record(visitor);
    steps(1);
    switch (away) {
      case Away::DeactivateBall:
        visitor.SetActive(false);
        break;
      case Away::SwitchOffCollider:
        visitor.GetComponent<SphereCollider>()->setEnabled(false);
        break;
      case Away::DestroyBall:
        world.destroy(visitor);
        steps(1);  // it goes at the end of this frame
        break;
      case Away::DeactivateZone:
        zone.SetActive(false);
        break;
      case Away::SwitchOffZoneCollider:
        zone.GetComponent<BoxCollider>()->setEnabled(false);
        break;
    }
    events.clear();
    steps(3);
    EXPECT_THAT(events, IsEmpty());

    if (away == Away::DestroyBall) continue;
    visitor.SetActive(true);
    visitor.GetComponent<SphereCollider>()->setEnabled(true);
    zone.SetActive(true);
    zone.GetComponent<BoxCollider>()->setEnabled(true);
    EXPECT_THAT(step(), testing::Contains("Visitor enter Zone"));
    world.destroy(visitor);
    steps(1);
  }
}

// The zone's first callback switches the ball off: the ball gets nothing.
class Bouncer final : public Behaviour {
 public:
  void OnTriggerEnter(GameObject& other) override { other.SetActive(false); }
};

TEST_F(TriggerTest, NoCallbackAfterACallbackSwitchedTheOtherSideOff) {
  zone.AddComponent<Bouncer>();  // after the recorder
  moveBall(glm::vec3(0.0f));
  EXPECT_THAT(step(), ElementsAre("Zone enter Ball"));
  EXPECT_THAT(step(), IsEmpty());
}

}  // namespace
}  // namespace hc::test

#include <algorithm>

#include <gmock/gmock.h>
#include <glm/gtc/quaternion.hpp>

#include "tests/physics/PhysicsFixture.h"

namespace hc::test {
namespace {

using RigidbodyTest = PhysicsFixture;

// Free fall for one second: y drops by g/2 (within the integrator's step).
TEST_F(RigidbodyTest, GravityOnlyForBodiesThatUseIt) {
  struct Case {
    bool useGravity;
    float expectedDrop;
  };
  for (const Case c : {Case{true, 4.9f}, Case{false, 0.0f}}) {
    Rigidbody& body = ball("Ball", {0, 10, 0}, false);
    body.setUseGravity(c.useGravity);
    physics.setGravity({0, -9.81f, 0});  // a world change must not override the body's own
    steps(50);
    EXPECT_NEAR(10.0f - body.transform().position().y, c.expectedDrop, 0.15f) << c.useGravity;
    world.destroy(body.gameObject());
    steps(1);
  }
}

TEST_F(RigidbodyTest, KinematicSwitchAtRunTime) {
  Rigidbody& body = ball("Ball", {0, 10, 0}, false);
  body.setUseGravity(false);
  steps(1);
  body.setKinematic(true);
  body.transform().setPosition({3, 10, 0});
  steps(10);
  EXPECT_EQ(body.transform().position(), glm::vec3(3, 10, 0));  // follows its Transform only

  body.setKinematic(false);
  body.setUseGravity(true);  // still its own gravity after the switch
  steps(20);
  EXPECT_LT(body.transform().position().y, 9.5f);
  EXPECT_NEAR(body.transform().position().x, 3.0f, 1e-4f);
}

// 10 units on a 2 kg body at rest: a force or an acceleration changes the
// velocity during the next step only, an impulse or a velocity change at once.
TEST_F(RigidbodyTest, AddForceByMode) {
  struct Case {
    ForceMode mode;
    float atOnce;     // velocity right after AddForce
    float afterStep;  // after the next step, and still after the one after
  };
  const float dt = static_cast<float>(Time::kFixedStep);
  const Case cases[] = {
      {ForceMode::Force, 0.0f, 10.0f / 2.0f * dt},
      {ForceMode::Acceleration, 0.0f, 10.0f * dt},
      {ForceMode::Impulse, 10.0f / 2.0f, 10.0f / 2.0f},
      {ForceMode::VelocityChange, 10.0f, 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Rigidbody& body = ball("Ball", {0, 10, 0}, false);
    body.setUseGravity(false);
    body.setMass(2.0f);
    steps(1);
    body.AddForce({10, 0, 0}, c.mode);
    EXPECT_NEAR(body.velocity().x, c.atOnce, 1e-5f);
    steps(1);
    EXPECT_NEAR(body.velocity().x, c.afterStep, 1e-5f);
    steps(1);
    EXPECT_NEAR(body.velocity().x, c.afterStep, 1e-5f);
    world.destroy(body.gameObject());
    steps(1);
  }
}

// What keeps pushing is added again before every step, also across a rebuild
// of the body (a collider added between the force and the step).
TEST_F(RigidbodyTest, ForceReAddedEachStepKeepsAccelerating) {
  Rigidbody& body = ball("Ball", {0, 10, 0}, false);
  body.setUseGravity(false);
  body.setMass(2.0f);
  for (int i = 0; i < 50; ++i) {
    body.AddForce({4, 0, 0});  // 2 m/s²
    if (i == 10) body.gameObject().AddComponent<BoxCollider>().center = {0, 0, 0};
    steps(1);
  }
  EXPECT_NEAR(body.velocity().x, 2.0f, 1e-3f);
}

TEST_F(RigidbodyTest, KinematicBodyIgnoresForces) {
  Rigidbody& body = ball("Ball", {0, 10, 0}, true);
  for (const ForceMode mode : {ForceMode::Force, ForceMode::Impulse, ForceMode::VelocityChange})
    body.AddForce({10, 0, 0}, mode);
  steps(2);
  EXPECT_EQ(body.velocity(), glm::vec3(0.0f));
  EXPECT_EQ(body.transform().position(), glm::vec3(0, 10, 0));
}

TEST_F(RigidbodyTest, VelocityAndTeleport) {
  Rigidbody& body = ball("Ball", {0, 10, 0}, false);
  body.setUseGravity(false);
  body.setVelocity({0, 0, -3});
  steps(25);
  EXPECT_NEAR(body.transform().position().z, -1.5f, 0.02f);
  body.transform().setPosition({5, 5, 5});
  steps(1);
  EXPECT_NEAR(body.transform().position().x, 5.0f, 1e-4f);
  EXPECT_NEAR(body.transform().position().z, 5.0f - 0.06f, 0.01f);  // and keeps going
}

TEST_F(RigidbodyTest, CollisionEnterOnceToBothWhenItLands) {
  box("Floor", {0, -0.5f, 0}, {10, 1, 10});
  record(*world.findPath("Floor"));
  Rigidbody& body = ball("Ball", {0, 1, 0}, false);
  record(body.gameObject());
  steps(100);
  EXPECT_THAT(events, testing::UnorderedElementsAre("Floor hit Ball", "Ball hit Floor"));
  EXPECT_NEAR(body.transform().position().y, 0.5f, 0.05f);  // resting on the floor
}

// A body's one collider sits a metre above its object's origin, turned and
// scaled with the object; the body lands on that shape and rays find it.
TEST_F(RigidbodyTest, OffCentreColliderCarriesTheBody) {
  box("Floor", {0, -0.5f, 0}, {10, 1, 10});
  GameObject& o = inactive("Lamp", {0, 3, 0});
  o.transform().setLocalScale(glm::vec3(2.0f));
  auto& shade = o.AddComponent<SphereCollider>();
  shade.radius = 0.25f;
  shade.center = {0, 0.5f, 0};
  o.AddComponent<Rigidbody>();
  o.SetActive(true);
  steps(150);
  EXPECT_NEAR(o.transform().position().y, -0.5f, 0.05f);  // the shade's bottom on the floor
  const std::optional<RaycastHit> hit = physics.Raycast({0, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, &shade);
  EXPECT_NEAR(hit->point.y, 1.0f, 0.06f);
}

// A crate kept sliding across a floor rests on its whole face, whichever of
// the two came into the world first.
TEST_F(RigidbodyTest, SlidingCrateStaysFlatOnTheFloor) {
  for (const bool floorFirst : {true, false}) {
    GameObject& crate = inactive("Crate", {0, 0.3f, 0});
    crate.AddComponent<BoxCollider>().size = glm::vec3(0.6f);
    Rigidbody& body = crate.AddComponent<Rigidbody>();
    body.setMass(10.0f);
    const auto addFloor = [&] { return &box("Floor", {0, -0.5f, 0}, {40, 1, 40}); };
    GameObject* floor = floorFirst ? addFloor() : nullptr;
    crate.SetActive(true);
    if (!floor) floor = addFloor();
    steps(10);
    float tilt = 0.0f;
    for (int i = 0; i < 40; ++i) {
      body.AddForce({0, 0, -0.5f}, ForceMode::VelocityChange);
      steps(1);
      tilt = std::max(tilt, glm::degrees(glm::angle(crate.transform().rotation())));
    }
    EXPECT_LT(tilt, 0.1f) << floorFirst;
    EXPECT_NEAR(crate.transform().position().y, 0.3f, 0.005f) << floorFirst;
    world.destroy(crate);
    world.destroy(*floor);
    steps(1);
  }
}

TEST_F(RigidbodyTest, LayersThatDoNotCollidePassThrough) {
  constexpr int kDebris = 9;
  physics.setLayersCollide(kDebris, Layers::kDefault, false);
  box("Floor", {0, -0.5f, 0}, {10, 1, 10});
  GameObject& debris = inactive("Debris", {0, 1, 0});
  debris.setLayer(kDebris);
  debris.AddComponent<SphereCollider>();
  debris.AddComponent<Rigidbody>();
  debris.SetActive(true);
  steps(50);
  EXPECT_LT(debris.transform().position().y, -1.0f);
  EXPECT_TRUE(physics.layersCollide(kDebris, kDebris));
}

}  // namespace
}  // namespace hc::test

#include <gmock/gmock.h>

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

TEST_F(RigidbodyTest, AddedForceActsOnEveryStep) {
  Rigidbody& body = ball("Ball", {0, 10, 0}, false);
  body.setUseGravity(false);
  body.setMass(2.0f);
  body.AddForce({4, 0, 0});  // 2 m/s² for as long as it stays
  steps(50);
  EXPECT_NEAR(body.velocity().x, 2.0f, 0.05f);
  body.AddForce({-4, 0, 0});
  steps(10);
  EXPECT_NEAR(body.velocity().x, 2.0f, 0.05f);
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

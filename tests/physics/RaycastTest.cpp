#include <cmath>
#include <optional>

#include "engine/runtime/MathUtil.h"

#include "tests/physics/PhysicsFixture.h"

namespace hc::test {
namespace {

constexpr int kFarLayer = 8;

// Looking down -z from the origin: a trigger at 2 m, a box on "Ignore
// Raycast" at 3 m, a wall at 5 m and a box on another layer at 8 m (faces
// half a metre nearer).
class RaycastTest : public PhysicsFixture {
 protected:
  void SetUp() override {
    box("Trigger", {0, 0, -2}, glm::vec3(1.0f), true);
    box("Ignored", {0, 0, -3}, glm::vec3(1.0f)).setLayer(Layers::kIgnoreRaycast);
    box("Wall", {0, 0, -5}, glm::vec3(1.0f));
    GameObject& far = inactive("Far", {0, 0, -8});
    far.setLayer(kFarLayer);
    far.AddComponent<BoxCollider>();
    far.SetActive(true);
  }
};

TEST_F(RaycastTest, ClosestHitByLengthAndMask) {
  struct Case {
    glm::vec3 direction;
    float maxDistance;
    std::uint32_t mask;
    const char* expected;  // nullptr: no hit
    float distance;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {{0, 0, -1}, inf, kDefaultRaycastLayers, "Wall", 4.5f},
      {{0, 0, -10}, inf, kDefaultRaycastLayers, "Wall", 4.5f},  // direction needs no unit length
      {{0, 0, -1}, 4.4f, kDefaultRaycastLayers, nullptr, 0.0f},
      {{0, 0, -1}, 4.6f, kDefaultRaycastLayers, "Wall", 4.5f},
      {{0, 0, -1}, inf, ~0u, "Ignored", 2.5f},
      {{0, 0, -1}, inf, Layers::mask(kFarLayer), "Far", 7.5f},
      {{0, 0, 1}, inf, ~0u, nullptr, 0.0f},
      {{0, 0, 0}, inf, ~0u, nullptr, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.direction.z << " " << c.maxDistance << " " << c.mask);
    const std::optional<RaycastHit> hit =
        physics.Raycast(glm::vec3(0.0f), c.direction, c.maxDistance, c.mask);
    ASSERT_EQ(hit.has_value(), c.expected != nullptr);
    if (!hit) continue;
    EXPECT_EQ(hit->gameObject->name(), c.expected);
    EXPECT_EQ(hit->collider, hit->gameObject->GetComponent<BoxCollider>());
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit->point.z, -c.distance, 1e-3f);
    EXPECT_NEAR(hit->normal.z, 1.0f, 1e-3f);
  }
}

TEST_F(RaycastTest, HitsATurnedBoxOnItsEdge) {
  box("Turned", {0, 10, -5}, glm::vec3(1.0f)).transform().setRotation(eulerDegrees({0, 45, 0}));
  steps(1);  // a moved static collider follows on the next physics step
  const std::optional<RaycastHit> hit = physics.Raycast({0, 10, 0}, {0, 0, -1});
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 5.0f - std::sqrt(0.5f), 1e-3f);
}

// Statics are only looked at when they move: moving a grandparent must carry
// a nested box (and its bounding box, which rays go by) along on the next
// step, and leave nothing where it was.
TEST_F(RaycastTest, NestedStaticFollowsAMovedGrandparent) {
  GameObject& shelf = world.createObject("Shelf");
  GameObject& tray = shelf.addChild(std::make_unique<GameObject>("Tray", &world));
  GameObject& cup = inactive("Cup", {0, 0, 0});
  cup.transform().setParent(&tray.transform());
  cup.transform().setLocalPosition({3, 10, -5});
  cup.AddComponent<BoxCollider>();
  cup.SetActive(true);
  steps(1);
  ASSERT_EQ(physics.Raycast({3, 10, 0}, {0, 0, -1})->gameObject, &cup);
  ASSERT_FALSE(physics.Raycast({0, 10, 0}, {0, 0, -1}, 50.0f).has_value());

  shelf.transform().setPosition({-3, 0, -2});
  steps(1);
  const std::optional<RaycastHit> moved = physics.Raycast({0, 10, 0}, {0, 0, -1});
  ASSERT_TRUE(moved.has_value());
  EXPECT_NEAR(moved->distance, 6.5f, 1e-3f);
  shelf.transform().setPosition({0, 0, 100});
  steps(1);
  EXPECT_FALSE(physics.Raycast({0, 10, 0}, {0, 0, -1}, 50.0f).has_value());
}

TEST_F(RaycastTest, TriggersAreNeverHitEvenWhenAlone) {
  box("Zone", {0, 10, 0}, glm::vec3(4.0f), true);
  EXPECT_FALSE(physics.Raycast({0, 20, 0}, {0, -1, 0}, 100.0f, ~0u).has_value());
}

TEST_F(RaycastTest, ReportsWhichColliderOfABodyWasHit) {
  GameObject& crate = inactive("Crate", {0, 10, 0});
  auto& lower = crate.AddComponent<BoxCollider>();
  auto& upper = crate.AddComponent<BoxCollider>();
  upper.center = {0, 2, 0};
  crate.AddComponent<Rigidbody>().setUseGravity(false);
  crate.SetActive(true);
  EXPECT_EQ(physics.Raycast({0, 20, 0}, {0, -1, 0})->collider, &upper);
  EXPECT_EQ(physics.Raycast({0, 10, 5}, {0, 0, -1})->collider, &lower);
}

TEST_F(RaycastTest, SwitchedOffCollidersAreNotHit) {
  world.findPath("Wall")->GetComponent<BoxCollider>()->setEnabled(false);
  EXPECT_EQ(physics.Raycast(glm::vec3(0.0f), {0, 0, -1})->gameObject->name(), "Far");
}

}  // namespace
}  // namespace hc::test

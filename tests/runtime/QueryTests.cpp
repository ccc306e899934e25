/*
 * Checks how objects and components are found and how reparenting treats them. Each test starts
 * from the same small tree, built by the fixture, with an inactive Drawer that hides the Key below
 * it. Path lookups see through that inactivity, while tag and component searches skip it unless
 * told otherwise. The rest covers the stamp that marks changes in liveness, and setParent(), which
 * can keep the world placement and refuses loops.
 */
#include <gtest/gtest.h>

#include "engine/runtime/MathUtil.h"
#include "tests/runtime/Probe.h"

namespace hc::test {
namespace {

// The raw pointers refer to objects the world owns, so they hold only as long as a test does not
// destroy them.
class Queries : public ::testing::Test, public WorldFixture {
 protected:
  // House/Kitchen/Drawer(inactive)/Key, House/Hall; Yard
  Queries() {
    GameObject& house = world.createObject("House");
    GameObject& kitchen = house.addChild(loose("Kitchen"));
    drawer = &kitchen.addChild(loose("Drawer", false));
    key = &drawer->addChild(loose("Key"));
    house.addChild(loose("Hall"));
    yard = &world.createObject("Yard");
  }
  GameObject* drawer;
  GameObject* key;
  GameObject* yard;
};

TEST_F(Queries, FindChildAndFindPathIncludeInactiveObjects) {
  GameObject& house = *world.findPath("House");
  EXPECT_EQ(house.findChild("Kitchen/Drawer"), drawer);
  EXPECT_EQ(house.findChild("Kitchen/Drawer/Key"), key);
  EXPECT_EQ(house.findChild("Drawer"), nullptr);  // not a direct child
  EXPECT_EQ(house.findChild("Kitchen/Nothing"), nullptr);
  EXPECT_EQ(world.findPath("House/Kitchen/Drawer/Key"), key);
  EXPECT_EQ(world.findPath("Yard"), yard);
  EXPECT_EQ(world.findPath("Kitchen"), nullptr);
  EXPECT_EQ(key->path(), "House/Kitchen/Drawer/Key");
}

TEST_F(Queries, FindWithTagSeesActiveObjectsOnly) {
  key->setTag("Pickup");
  // Key's own flag is on, but its parent Drawer is inactive, which is enough to hide it.
  EXPECT_EQ(world.findWithTag("Pickup"), nullptr);
  drawer->SetActive(true);
  EXPECT_EQ(world.findWithTag("Pickup"), key);
  yard->setTag("Pickup");
  EXPECT_EQ(world.findWithTag("Pickup"), key);  // scene order
  // Objects that were given no tag answer to "Untagged", and House comes first in scene order.
  EXPECT_EQ(world.findWithTag("Untagged"), world.findPath("House"));
}

TEST_F(Queries, GetComponentByTypeFindsDerivedTypes) {
  struct Door : Behaviour {};
  struct LockedDoor : Door {};
  auto& locked = yard->AddComponent<LockedDoor>();
  EXPECT_EQ(yard->GetComponent<Door>(), &locked);
  EXPECT_EQ(yard->GetComponent<Behaviour>(), &locked);
  EXPECT_EQ(yard->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(locked.GetComponent<Transform>(), &yard->transform());

  auto& hidden = key->AddComponent<Door>();
  // The Door on Key lies under the inactive Drawer, so it shows up only when the argument asks for
  // inactive objects too.
  EXPECT_TRUE(world.findPath("House")->GetComponentsInChildren<Door>().empty());
  EXPECT_EQ(world.findPath("House")->GetComponentsInChildren<Door>(true).front(), &hidden);
  EXPECT_EQ(world.findPath("House")->GetComponentInChildren<Door>(), nullptr);
  EXPECT_EQ(world.findPath("House")->GetComponentInChildren<Door>(true), &hidden);
  EXPECT_EQ(world.findObjectOfType<Door>(), &locked);
}

// The live stamp moves whenever a component comes into or goes out of play
// (added, switched, its object shown or hidden, destroyed) and nowhere else,
// and no two worlds share one: lists of live components are kept on it.
TEST_F(Queries, TheLiveStampMovesWithLivenessOnly) {
  std::uint64_t stamp = world.liveStamp();
  // Reports a change since the last call and takes the current stamp as the new base, so each
  // check covers only the steps just before it.
  const auto moved = [&] {
    const bool changed = world.liveStamp() != stamp;
    stamp = world.liveStamp();
    return changed;
  };
  Probe& probe = this->probe(*yard);
  EXPECT_TRUE(moved()) << "added";
  world.step(0.02);
  yard->transform().setLocalPosition({1, 2, 3});
  key->setTag("Pickup");
  EXPECT_FALSE(moved()) << "a step, a move or a tag";
  probe.setEnabled(false);
  EXPECT_TRUE(moved()) << "switched off";
  probe.setEnabled(true);
  EXPECT_TRUE(moved()) << "switched on";
  yard->SetActive(false);
  EXPECT_TRUE(moved()) << "its object hidden";
  yard->SetActive(true);
  // Called only to absorb the change from showing the object again; otherwise the check after the
  // destruction would pass because of it.
  moved();
  world.destroy(probe);
  // Destruction waits for the end of a frame, so the component is not gone until this step.
  world.step(0.02);
  EXPECT_TRUE(moved()) << "destroyed";
  World other;
  EXPECT_NE(other.liveStamp(), world.liveStamp());
}

TEST_F(Queries, SetParentKeepsTheWorldPlacement) {
  GameObject& house = *world.findPath("House");
  house.transform().setLocalPosition({10, 0, 0});
  house.transform().setLocalRotation(eulerDegrees({0, 90, 0}));
  // The scale is uniform on purpose of the check below: under uneven scale a rotated child would
  // be skewed, and no local rotation could reproduce its old placement.
  house.transform().setLocalScale({2, 2, 2});
  yard->transform().setLocalPosition({1, 2, 3});
  yard->transform().setLocalRotation(eulerDegrees({10, 20, 30}));
  const glm::quat rotation = yard->transform().rotation();

  yard->transform().setParent(&house.transform());
  EXPECT_EQ(yard->parent(), &house);
  // To stay at (1, 2, 3) the local position must become (-1.5, 1, -4.5): doubled and turned by 90
  // degrees of yaw it is (-9, 2, 3), and House adds 10 to x.
  const glm::vec3 p = yard->transform().position();
  EXPECT_NEAR(glm::distance(p, glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped.
  EXPECT_NEAR(std::abs(glm::dot(yard->transform().rotation(), rotation)), 1.0f, 1e-5f);

  yard->transform().setParent(nullptr, /*keepWorldPlacement=*/false);
  EXPECT_EQ(yard->parent(), nullptr);
  // With no parent the object is a root again, so its bare name is a full path.
  EXPECT_NE(world.findPath("Yard"), nullptr);
}

TEST_F(Queries, SetParentRefusesToMakeALoop) {
  GameObject& house = *world.findPath("House");
  // Key is a descendant of House, so accepting this would cut the branch off from the roots; the
  // call leaves the tree as it was.
  house.transform().setParent(&key->transform());
  EXPECT_EQ(house.parent(), nullptr);
  EXPECT_EQ(key->path(), "House/Kitchen/Drawer/Key");
}

}  // namespace
}  // namespace hc::test

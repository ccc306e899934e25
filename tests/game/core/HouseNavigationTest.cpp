/*
 * Loads the gameplay scene for each test and measures walking routes between named marks in the
 * house while doors are opened, shut again or bypassed by the basement link. way() does the
 * measuring through mark() and nav(), and the door helpers change the scene and then run two
 * frames before the next query. Each test builds on the doors it has already opened, so its steps
 * cannot be reordered freely.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationSystem.h"
#include "tests/game/core/GameplayFixture.h"

namespace hc::test {
namespace {

// The gameplay scene's house as the neighbour's navmesh sees it: which
// parts a walker reaches from which, with its doors shut and opened.
class HouseNavigation : public GameplayFixture {
 protected:
  void SetUp() override {
    GameplayFixture::SetUp();
    makeGame();
    load("GamePlay");
  }

  const NavigationSystem& nav() { return *world().service<NavigationSystem>(); }
  glm::vec3 mark(const std::string& name) {
    // Reports a missing mark by name and falls back to the origin, so the test goes on, but later
    // lengths from that mark are void.
    const GameObject* o = world().findPath("House/Marks/" + name);
    EXPECT_NE(o, nullptr) << name;
    return o ? o->transform().position() : glm::vec3(0.0f);
  }
  // The length of the way from one mark to another; negative when there is none.
  float way(const std::string& from, const std::string& to) {
    const NavPath path = nav().path(mark(from), mark(to));
    // No real length is negative, so -1 cannot be mistaken for a very short route, and tests need
    // to look at the sign only.
    if (!path.complete) return -1.0f;
    float length = 0.0f;
    for (std::size_t i = 1; i < path.corners.size(); ++i)
      length += glm::distance(path.corners[i - 1], path.corners[i]);
    return length;
  }
  GameObject& object(const std::string& path) {
    GameObject* o = world().findPath(path);
    // Ends the test through an exception, which lets callers use the returned reference without a
    // null check.
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
  }
  // As the player's hands do: the door's animator gets "OpenDoor".
  void useDoor(const std::string& door) {
    object("House/Doors/" + door + "/Closed").GetComponent<Animator>()->SetBool("OpenDoor", true);
    // The door gets just two frames, so its forms must have swapped by then for the caller's next
    // query to find the way open.
    frames(2);
  }
  // As a level script does: the forms switched directly.
  void closeDoor(const std::string& door) {
    object("House/Doors/" + door + "/Closed").SetActive(true);
    object("House/Doors/" + door + "/Open").SetActive(false);
    frames(2);
  }
};

TEST_F(HouseNavigation, TheDoorsJoinTheYardTheHallTheUpperFloorAndTheBasement) {
  ASSERT_NE(nav().mesh(), nullptr);
  EXPECT_GT(way("Street", "Shed"), 0.0f);
  EXPECT_LT(way("Yard", "Hall"), 0.0f) << "the main door is shut at load";

  useDoor("MainDoor");
  EXPECT_FALSE(object("House/Doors/MainDoor/Closed").activeSelf());
  EXPECT_GT(way("Yard", "Hall"), 0.0f);
  EXPECT_LT(way("Hall", "Landing"), 0.0f) << "the stairs doors are shut";

  useDoor("DoorWithStairs");
  // With one of the two doors on this route open, the landing must still be cut off; the next door
  // completes the way.
  EXPECT_LT(way("Hall", "Landing"), 0.0f) << "the door at the stairs' head is shut";
  useDoor("UpperRoomDoorWithStairs");
  EXPECT_GT(way("Yard", "Landing"), 0.0f);
  for (const char* door :
       {"UpperLeftRoomDoor", "BathroomDoor", "UpperRightRoomDoor", "UpperMostRightRoomDoor"})
    useDoor(door);
  for (const char* room : {"UpperLeftRoom", "Bathroom", "UpperRightRoom", "KidsRoom"})
    EXPECT_GT(way("Landing", room), 0.0f) << room;

  useDoor("KitchenDoor");
  EXPECT_GT(way("Hall", "Kitchen"), 0.0f);
  EXPECT_LT(way("Hall", "Basement"), 0.0f) << "the lower door is shut";
  useDoor("LowerDoor");
  EXPECT_GT(way("Hall", "Basement"), 0.0f);

  closeDoor("MainDoor");
  EXPECT_LT(way("Yard", "Hall"), 0.0f) << "a door shut again blocks the way again";
}

TEST_F(HouseNavigation, TheBasementDropIsAOneWayShortcut) {
  for (const char* door : {"MainDoor", "KitchenDoor", "LowerDoor"}) useDoor(door);
  // Measured before the link is switched on, so the later checks compare against the stairs route
  // in each direction.
  const float down = way("LowerLanding", "Basement");
  const float up = way("Basement", "LowerLanding");
  ASSERT_GT(down, 0.0f);
  ASSERT_GT(up, 0.0f);

  object("House/Basement/Drop").SetActive(true);
  frames(2);
  EXPECT_LT(way("LowerLanding", "Basement"), down - 3.0f) << "down over the railing";
  // A link that also worked upwards would shorten this route. The tolerance of 0.5 leaves room for
  // small differences in the path's corners.
  EXPECT_NEAR(way("Basement", "LowerLanding"), up, 0.5f) << "up by the stairs only";
}

}  // namespace
}  // namespace hc::test

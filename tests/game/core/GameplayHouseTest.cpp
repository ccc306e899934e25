/*
 * Loads the gameplay scene for each test and checks its house: which places the navmesh joins as
 * doors open and shut, how the basement link changes walking distances, and whether the objects
 * looked up by path exist with their tags and components. The navigation checks go through way(),
 * which turns two named marks into positions, asks the navigation system for a path and returns
 * its length. Doors stay as a test leaves them, so the order of the useDoor calls decides which
 * expectations hold. Both door helpers run frames after their change, so the next query sees an
 * updated world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "tests/game/core/GameplayFixture.h"

namespace hc::test {
namespace {

// The gameplay scene's house: its named objects, and the navmesh the
// neighbour walks, with its doors shut and opened.
class GameplayHouse : public GameplayFixture {
 protected:
  void SetUp() override {
    GameplayFixture::SetUp();
    makeGame();
    load("GamePlay");
    // The house as it loads: level 1's opening scene has taken the main
    // door's closed leaf away for its play.
    object("Level01").SetActive(false);
    object("House/Doors/MainDoor/Closed").SetActive(true);
    frames(2);
  }

  const NavigationSystem& nav() { return *world().service<NavigationSystem>(); }
  // A missing mark is recorded as a failure without ending the test, and the origin stands in for
  // it; a length measured after such a failure means nothing.
  glm::vec3 mark(const std::string& name) {
    const GameObject* o = world().findPath("House/Marks/" + name);
    EXPECT_NE(o, nullptr) << name;
    return o ? o->transform().position() : glm::vec3(0.0f);
  }
  // The length of the way from one mark to another; negative when there is none.
  float way(const std::string& from, const std::string& to) {
    const NavPath path = nav().path(mark(from), mark(to));
    // Completeness decides, whatever corners the path carries. Callers read the sign alone: above
    // zero is reachable, below zero is blocked. A complete path with fewer than two corners gives
    // 0, which passes neither check.
    if (!path.complete) return -1.0f;
    float length = 0.0f;
    // Adds up the straight legs between neighbouring corners: (0,0,0), (3,0,0), (3,0,4) give 3 + 4
    // = 7.
    for (std::size_t i = 1; i < path.corners.size(); ++i)
      length += glm::distance(path.corners[i - 1], path.corners[i]);
    return length;
  }
  // Throws where mark() goes on, because callers chain straight onto the reference. The test
  // framework reports the exception as a failure of the running test.
  GameObject& object(const std::string& path) {
    GameObject* o = world().findPath(path);
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
  }
  // As the player's hands do: the door's animator gets "OpenDoor".
  void useDoor(const std::string& door) {
    // The Animator is used unchecked, so a door passed here must carry one on its Closed form.
    object("House/Doors/" + door + "/Closed").GetComponent<Animator>()->SetBool("OpenDoor", true);
    // One second is 60 frames of 1/60 s, time for the animator to finish swapping the door's forms
    // before the caller measures.
    seconds(1.0);
  }
  // As a level script does: the forms switched directly.
  void closeDoor(const std::string& door) {
    // The Closed form carries the collider that blocks the navmesh, so bringing it back is what
    // cuts the way; the Open form is hidden to match.
    object("House/Doors/" + door + "/Closed").SetActive(true);
    object("House/Doors/" + door + "/Open").SetActive(false);
    frames(2);
  }
};

TEST_F(GameplayHouse, TheDoorsJoinTheYardTheHallTheUpperFloorAndTheBasement) {
  ASSERT_NE(nav().mesh(), nullptr);
  // A route that needs no door shows that way() can find paths at all, before the negative checks
  // rely on it.
  EXPECT_GT(way("Street", "Shed"), 0.0f);
  EXPECT_LT(way("Yard", "Hall"), 0.0f) << "the main door is shut at load";

  useDoor("MainDoor");
  EXPECT_FALSE(object("House/Doors/MainDoor/Closed").activeSelf());
  EXPECT_GT(way("Yard", "Hall"), 0.0f);
  EXPECT_LT(way("Hall", "Landing"), 0.0f) << "the stairs doors are shut";

  useDoor("DoorWithStairs");
  // Two doors lie between the hall and the landing, so opening the first alone must not join them
  // yet.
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

  // Shows that the navmesh also follows a leaf that comes back, not just one that goes away.
  closeDoor("MainDoor");
  EXPECT_LT(way("Yard", "Hall"), 0.0f) << "a door shut again blocks the way again";
}

TEST_F(GameplayHouse, TheBasementDropIsAOneWayShortcut) {
  for (const char* door : {"MainDoor", "KitchenDoor", "LowerDoor"}) useDoor(door);
  // Both lengths are taken while the link is still off, as baselines. The asserts end the test if
  // either route is missing, since -1 would make the comparisons below meaningless.
  const float down = way("LowerLanding", "Basement");
  const float up = way("Basement", "LowerLanding");
  ASSERT_GT(down, 0.0f);
  ASSERT_GT(up, 0.0f);

  object("House/Basement/Drop").SetActive(true);
  frames(2);
  // The margin demands a real shortcut: if the stairs took 12 units, the way down must now come
  // out below 9. The way up has to stay within half a unit of its baseline, which a link usable in
  // both directions would break.
  EXPECT_LT(way("LowerLanding", "Basement"), down - 3.0f) << "down over the railing";
  EXPECT_NEAR(way("Basement", "LowerLanding"), up, 0.5f) << "up by the stairs only";
}

// The objects the level scripts, traps and hands find by path, with what
// they need of them: a rename or a lost component fails here by its path.
struct HouseObject {
  const char* path;
  const char* tag;  // nullptr: any
  std::function<bool(const GameObject&)> has;
  // Completes the failure message "<path> is not <what>" when `has` returns false.
  const char* what;
};

// Can be named directly as a row's `has`, so a row that needs one component gets by without a
// lambda.
template <class T>
bool carries(const GameObject& o) {
  return o.GetComponent<T>() != nullptr;
}
// The obstacle flag on the collider is what lets a shut door block the navmesh, and the Animator
// is what useDoor() drives.
bool isDoorLeaf(const GameObject& o) {
  const auto* collider = o.GetComponent<BoxCollider>();
  return collider && collider->navObstacle && carries<AudioSource>(o) && carries<Animator>(o);
}
// The link must start switched off: the drop test takes its baselines first and then turns it on
// itself.
bool isOneWayDrop(const GameObject& o) {
  const auto* link = o.GetComponent<OffMeshLink>();
  return link && !link->bidirectional && !o.activeSelf();
}
// For rows where being there is enough. It cannot fail, so the empty `what` beside it is never
// printed.
bool anything(const GameObject&) {
  return true;
}

TEST_F(GameplayHouse, TheNamedObjectsOfTheHouseAreThere) {
  const HouseObject objects[] = {
      {"House/Doors/MainDoor/Closed", "SimpleDoor", isDoorLeaf, "a door leaf"},
      {"House/Doors/MainDoor/Open", nullptr, [](const GameObject& o) { return !o.activeSelf(); },
       "shut at load"},
      {"House/Doors/BackDoor/Closed", "SimpleDoor", isDoorLeaf, "a door leaf"},
      {"House/Doors/KitchenDoor/Closed", "SimpleDoor", isDoorLeaf, "a door leaf"},
      {"House/Doors/StoreRoomDoor/Closed", "StoreRoomDoor", isDoorLeaf, "a door leaf"},
      {"House/Doors/LowerDoor/Closed", "LowerDoor", isDoorLeaf, "a door leaf"},
      {"House/Doors/DoorWithStairs/Open", nullptr, anything, ""},
      {"House/Doors/UpperRoomDoorWithStairs/Closed", "SimpleDoor", isDoorLeaf, "a door leaf"},
      {"House/Doors/UpperLeftRoomDoor/Closed", "SimpleDoor", isDoorLeaf, "a door leaf"},
      {"House/Doors/UpperRightRoomDoor/Open", nullptr, anything, ""},
      {"House/Doors/UpperRightRoomInnerDoor/Closed", "SimpleDoor", isDoorLeaf, "a door leaf"},
      {"House/Doors/UpperMostRightRoomDoor/Closed", "SimpleDoor", isDoorLeaf, "a door leaf"},
      {"House/Doors/BathroomDoor/Closed", "SimpleDoor", isDoorLeaf, "a door leaf"},
      {"House/GroundFloor/LivingRoom/Switch", "Switch", carries<Animator>, "an Animator"},
      {"House/GroundFloor/LivingRoom/Television/Speaker", nullptr, carries<AudioSource>,
       "the TV sound"},
      {"House/GroundFloor/Kitchen/Locker/DoorLock", nullptr, anything, ""},
      {"House/GroundFloor/Kitchen/Stove", nullptr, anything, ""},
      {"House/GroundFloor/StoreRoom/Interior", nullptr, anything, ""},
      {"House/UpperFloor/UpperLeftRoom/Computer", nullptr, anything, ""},
      {"House/UpperFloor/UpperRightRoom/Bed", nullptr, anything, ""},
      {"House/UpperFloor/Bathroom/Bathtub", nullptr, anything, ""},
      {"House/Basement/Drop", nullptr, isOneWayDrop, "a one-way link, off at load"},
      {"House/DirectionalLight", nullptr, carries<Light>, "a Light"},
      {"House/Yard/Shed", nullptr, anything, ""},
      {"House/GroundFloor/Hall/Floor", "Floor", carries<BoxCollider>, "a collider"},
      {"House/UpperFloor/Landing/Floor", "Floor", carries<BoxCollider>, "a collider"},
      {"House/Basement/Floor", "Floor", carries<BoxCollider>, "a collider"},
      {"House/Grounds/FrontYard", "Floor", carries<BoxCollider>, "a collider"},
  };
  for (const HouseObject& o : objects) {
    // Some rows expect an object that is switched off, such as the Drop, so this lookup has to
    // find inactive objects too.
    const GameObject* found = world().findPath(o.path);
    if (!found) {
      // Goes on to the next row after a miss, so one run names each missing path instead of
      // stopping at the first.
      ADD_FAILURE() << "no object at " << o.path;
      continue;
    }
    if (o.tag) {
      EXPECT_EQ(found->tag(), o.tag) << o.path;
    }
    EXPECT_TRUE(o.has(*found)) << o.path << " is not " << o.what;
  }
}

}  // namespace
}  // namespace hc::test

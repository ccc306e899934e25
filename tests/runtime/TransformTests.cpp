#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/runtime/MathUtil.h"
#include "engine/runtime/World.h"

namespace hc::test {
namespace {

// The world placement worked out from scratch through the chain of parents.
struct FromScratch {
  glm::mat4 localToWorld;
  glm::quat rotation;
  glm::vec3 lossyScale;
};
FromScratch fromScratch(const Transform& t) {
  const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition()) *
                          glm::mat4_cast(t.localRotation()) *
                          glm::scale(glm::mat4(1.0f), t.localScale());
  if (!t.parent()) return {local, t.localRotation(), t.localScale()};
  const FromScratch above = fromScratch(*t.parent());
  return {above.localToWorld * local, above.rotation * t.localRotation(),
          above.lossyScale * t.localScale()};
}

float difference(const glm::mat4& a, const glm::mat4& b) {
  float most = 0.0f;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) most = std::max(most, std::abs(a[c][r] - b[c][r]));
  return most;
}

// Counts the changes it is told of, per object name.
struct CountingWatcher final : ObjectWatcher {
  void objectChanged(GameObject& object) override { ++told[object.name()]; }
  std::map<std::string, int> told;
};

// House / Room / Shelf / Cup, each a metre along x from its parent, and a
// Yard beside the house.
class TransformCache : public ::testing::Test {
 protected:
  static GameObject& buildHouse(World& world) {
    GameObject& house = world.createObject("House");
    GameObject* parent = &house;
    for (const char* name : {"Room", "Shelf", "Cup"}) {
      parent = &parent->addChild(std::make_unique<GameObject>(name, &world));
      parent->transform().setLocalPosition({1, 0, 0});
    }
    world.createObject("Yard").transform().setLocalPosition({0, 0, 5});
    return house;
  }

  World world;
  GameObject& house = buildHouse(world);
  GameObject& room = *house.findChild("Room");
  GameObject& shelf = *house.findChild("Room/Shelf");
  GameObject& cup = *house.findChild("Room/Shelf/Cup");
  GameObject& yard = *world.findPath("Yard");
};

// Every kind of change above the cup shows in its world placement; the cup is
// read between changes, so a cache kept too long would show.
TEST_F(TransformCache, WorldPlacementFollowsEveryChangeAbove) {
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"house moved",
       [&] {
         house.transform().setLocalPosition({3, 1, 0});
       }},
      {"room turned",
       [&] {
         room.transform().setLocalRotation(eulerDegrees({0, 90, 0}));
       }},
      {"shelf scaled",
       [&] {
         shelf.transform().setLocalScale({2, 1, 3});
       }},
      {"cup placed in the world",
       [&] {
         cup.transform().setPosition({0, 2, 0});
       }},
      {"shelf to the yard", [&] { shelf.transform().setParent(&yard.transform(), false); }},
      {"yard moved",
       [&] {
         yard.transform().setLocalPosition({0, 0, -5});
       }},
      {"shelf to the root as it is", [&] { shelf.transform().setParent(nullptr, false); }},
      {"shelf back in the room", [&] { shelf.transform().setParent(&room.transform(), false); }},
      {"room turned again",
       [&] {
         room.transform().rotateLocal(eulerDegrees({30, 0, 0}));
       }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    const glm::vec3 before = cup.transform().position();
    change();
    const FromScratch expected = fromScratch(cup.transform());
    EXPECT_LT(difference(cup.transform().localToWorld(), expected.localToWorld), 1e-5f);
    EXPECT_LT(glm::distance(cup.transform().position(), glm::vec3(expected.localToWorld[3])),
              1e-5f);
    EXPECT_NEAR(std::abs(glm::dot(cup.transform().rotation(), expected.rotation)), 1.0f, 1e-5f);
    EXPECT_EQ(cup.transform().lossyScale(), expected.lossyScale);
    EXPECT_GT(glm::distance(cup.transform().position(), before), 0.1f);  // each one moves the cup
  }
}

// The watcher hears once per change after the placement was last read, for
// the object itself and everything below it, and of layer changes.
TEST_F(TransformCache, WatcherHearsOfChangesSinceTheLastRead) {
  CountingWatcher watcher;
  for (GameObject* o : {&room, &shelf, &cup, &yard}) o->setWatcher(&watcher);
  (void)cup.transform().position();
  (void)yard.transform().position();

  shelf.transform().setLocalPosition({2, 0, 0});
  shelf.transform().setLocalPosition({3, 0, 0});  // not read in between: no news
  EXPECT_EQ(watcher.told, (std::map<std::string, int>{{"Cup", 1}, {"Shelf", 1}}));

  (void)cup.transform().position();
  house.transform().setLocalScale({2, 2, 2});
  EXPECT_EQ(watcher.told, (std::map<std::string, int>{{"Cup", 2}, {"Room", 1}, {"Shelf", 2}}));

  (void)cup.transform().position();
  cup.transform().setParent(&yard.transform(), false);
  cup.setLayer(4);
  cup.setLayer(4);  // the same layer again: nothing changed
  EXPECT_EQ(watcher.told["Cup"], 4);
  EXPECT_EQ(watcher.told.count("Yard"), 0u);

  cup.setWatcher(nullptr);
  (void)cup.transform().position();
  yard.transform().setLocalPosition({0, 0, 0});
  EXPECT_EQ(watcher.told["Cup"], 4);
  EXPECT_EQ(watcher.told["Yard"], 1);
}

}  // namespace
}  // namespace hc::test

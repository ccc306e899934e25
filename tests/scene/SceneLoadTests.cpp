/*
 * Writes small scene files as text, loads them and inspects the objects, components and references
 * that result. The fixture supplies the file writer, the loader, the type registry and the world,
 * and all but the last test go the same way: write, load, look up by path, compare. The last one
 * goes through the world's scene manager instead. Where a scene has several files or templates,
 * the checks also cover how relative paths, root order and references inside a copy are worked
 * out.
 */
#include <gmock/gmock.h>

#include "engine/reflect/ContactCounter.h"
#include "engine/runtime/MathUtil.h"
#include "engine/scene/SceneError.h"
#include "tests/scene/SceneFixture.h"

namespace hc::test {
namespace {

// Compares by distance because values that went through quaternion and matrix arithmetic carry
// rounding; exact comparison is kept for values that are stored as given.
bool near(const glm::vec3& a, const glm::vec3& b) {
  return glm::distance(a, b) < 1e-4f;
}

TEST_F(SceneFixture, ObjectsGetTheirKeysOrTheDefaults) {
  // The layer must be defined before the load, since Hall refers to it by name; the index 5 given
  // here is what Hall's layer is compared with below.
  ASSERT_EQ(world.layers().define(5, "Rooms"), "");  // the game names its own layers
  write("House.json", R"({
    // Placement keys are local to the parent; rotation is Euler degrees.
    "objects": [
      {"name": "Plain"},
      {"name": "Hall", "tag": "Room", "layer": "Rooms", "active": false,
       "position": [10, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2],
       "children": [
         {"name": "Lamp", "position": [1, 0, 0],
          "components": [{"type": "Transform", "localRotation": [0, 0, 90]}]},
         {"name": "Rug", "components": [{"type": "Transform", "position": [5, 5, 5]}]}
       ]}
    ]
  })");
  EXPECT_EQ(load("House.json"), "House");  // the file name when the file gives none
  const GameObject& plain = *world.findPath("Plain");
  EXPECT_TRUE(plain.activeSelf());
  EXPECT_EQ(plain.tag(), "Untagged");
  EXPECT_EQ(plain.layer(), 0);
  EXPECT_EQ(plain.transform().localPosition(), glm::vec3(0));
  // The glm constructor takes w first, so this is the identity rotation.
  EXPECT_EQ(plain.transform().localRotation(), glm::quat(1, 0, 0, 0));
  EXPECT_EQ(plain.transform().localScale(), glm::vec3(1));

  const GameObject& hall = *world.findPath("Hall");
  EXPECT_FALSE(hall.activeSelf());
  EXPECT_EQ(hall.tag(), "Room");
  EXPECT_EQ(hall.layer(), 5);
  const Transform& lamp = world.findPath("Hall/Lamp")->transform();
  // (1,0,0) scaled by 2 and turned 90 degrees about +y lands at -z.
  EXPECT_TRUE(near(lamp.position(), {10, 0, -2}));
  // Lamp's turn comes from a "Transform" entry in its component list, which sets values on the
  // transform the object already has. 90 degrees about z takes +x to +y.
  EXPECT_TRUE(near(lamp.localRotation() * glm::vec3(1, 0, 0), {0, 1, 0}));
  // In a Transform entry "position" is in world space, unlike the placement key of the same name.
  // Read as local to Hall, (5,5,5) would be scaled to (10,10,10), turned to (10,10,-10) and land
  // at (20,10,-10).
  EXPECT_TRUE(near(world.findPath("Hall/Rug")->transform().position(), {5, 5, 5}));
}

// Desk stands first in the file yet refers to Shelf and its child, so this also shows that a
// reference may point to an object listed later.
TEST_F(SceneFixture, FieldsOfEveryKindAreSet) {
  write("Fields.json", R"({
    "name": "Living room",
    "objects": [
      {"name": "Desk", "components": [
        {"type": "Lamp", "on": true, "watts": 60, "brightness": 0.5, "label": "desk lamp",
         "offset": [1, 2, 3], "tilt": [90, 0, 0], "mood": "Angry",
         "target": "@Shelf/Book", "partner": "@Shelf#Lamp", "targets": ["@Shelf", "@Shelf/Book", null],
         "chain": ["@Shelf", "@Desk#Lamp"],
         "onSwitch": [{"target": "@Shelf#Lamp", "method": "Toggle"},
                      {"target": "@Shelf", "method": "SetLevel", "arg": 3}]},
        {"type": "Plug", "lamp": null}
      ]},
      {"name": "Shelf", "components": [{"type": "Plug", "lamp": "@Desk"}, {"type": "Lamp", "mood": 2}],
       "children": [{"name": "Book"}]}
    ]
  })");
  EXPECT_EQ(load("Fields.json"), "Living room");
  GameObject& desk = *world.findPath("Desk");
  GameObject& shelf = *world.findPath("Shelf");
  const Lamp& lamp = *desk.GetComponent<Lamp>();
  Lamp& shelfLamp = *shelf.GetComponent<Lamp>();
  EXPECT_TRUE(lamp.on);
  EXPECT_EQ(lamp.watts, 60);
  EXPECT_FLOAT_EQ(lamp.brightness, 0.5f);
  EXPECT_EQ(lamp.label, "desk lamp");
  EXPECT_EQ(lamp.offset, glm::vec3(1, 2, 3));
  // 90 degrees about x takes +y to +z.
  EXPECT_TRUE(near(lamp.tilt * glm::vec3(0, 1, 0), {0, 0, 1}));
  EXPECT_EQ(lamp.mood, Mood::Angry);
  // An enum field accepts a number as well as a name: Shelf's lamp has 2 in the file and reads as
  // Asleep.
  EXPECT_EQ(shelfLamp.mood, Mood::Asleep);
  EXPECT_EQ(lamp.target.get(), shelf.findChild("Book"));
  EXPECT_EQ(lamp.partner.get(), &shelfLamp);  // "#Lamp" skips the Plug before it
  // Stops the test here if the size is wrong, because the lines below index into the list. The
  // null entry keeps its slot as an empty reference, hence three and not two.
  ASSERT_EQ(lamp.targets.size(), 3u);
  EXPECT_EQ(lamp.targets[0].get(), &shelf);
  EXPECT_FALSE(lamp.targets[2]);
  ASSERT_EQ(lamp.chain.size(), 2u);
  EXPECT_EQ(lamp.chain[0].get(), &shelfLamp);  // without #Type: the first that fits
  // A component may refer to itself: this entry of Desk's lamp leads back to the same lamp.
  EXPECT_EQ(lamp.chain[1].get(), &lamp);
  EXPECT_EQ(shelf.GetComponent<Plug>()->lamp.get(), &lamp);
  EXPECT_FALSE(desk.GetComponent<Plug>()->lamp);

  // Runs both listeners from the file. Both end at Shelf's lamp, the first by type and the second
  // by searching for the method.
  Invoke(lamp.onSwitch);
  EXPECT_EQ(shelfLamp.toggles, 1);
  EXPECT_EQ(shelfLamp.level, 3);  // no #Type: the first component with that method

  // Reading back gives scene-file values.
  const TypeInfo& type = *registry.find("Lamp");
  EXPECT_EQ(type.field("mood")->get(lamp), "Angry");
  // The file said "@Shelf#Lamp"; reading back gives the object's path without the type suffix.
  EXPECT_EQ(type.field("partner")->get(lamp), "@Shelf");
  // The rotation went from Euler degrees to a quaternion and back, so its 90 degrees are compared
  // with a tolerance.
  const nlohmann::json tilt = type.field("tilt")->get(lamp);
  EXPECT_NEAR(tilt[0].get<float>(), 90.0f, 1e-3f);
}

// The lamp starts one below the largest 32-bit int: the first add reaches 2147483647 and the
// second must leave it there, where a plain int addition would overflow.
TEST_F(SceneFixture, AFieldBindingCountsInItsFieldAndStopsAtItsRange) {
  write("Counter.json", R"({"objects": [{"name": "Desk", "components": [
      {"type": "Plug"}, {"type": "Lamp", "watts": 2147483646},
      {"type": "ContactCounter", "counter": {"target": "@Desk", "field": "watts"}}]}]})");
  load("Counter.json");
  GameObject& desk = *world.findPath("Desk");
  const FieldBinding& counter = desk.GetComponent<ContactCounter>()->counter;
  counter.add(1);  // the first component with the field: the Lamp
  EXPECT_EQ(desk.GetComponent<Lamp>()->watts, 2147483647);
  counter.add(1);
  EXPECT_EQ(desk.GetComponent<Lamp>()->watts, 2147483647);
  // Reading the binding back gives the same target and field pair that the file held.
  EXPECT_EQ(
      registry.find("ContactCounter")->field("counter")->get(*desk.GetComponent<ContactCounter>()),
      nlohmann::json({{"target", "@Desk"}, {"field", "watts"}}));
}

TEST_F(SceneFixture, IncludesAreReadRelativeToTheIncludingFile) {
  write("Main.json", R"({"name": "Main", "include": ["parts/House.json"],
                         "objects": [{"name": "Player", "components": [{"type": "Plug", "lamp": "@Kitchen#Lamp"}]}]})");
  write("parts/House.json", R"({"name": "ignored", "include": ["rooms/Kitchen.json"],
                                "objects": [{"name": "House"}]})");
  write("parts/rooms/Kitchen.json",
        R"({"objects": [{"name": "Kitchen", "components": [{"type": "Lamp"}]}],
                                        "templates": {"Cup": {"name": "Cup"}}})");
  EXPECT_EQ(load("Main.json"), "Main");
  std::vector<std::string> names;
  for (const auto& root : world.roots()) names.push_back(root->name());
  // The including file's objects come before those it includes, level by level: Main, then House,
  // then Kitchen. "rooms/Kitchen.json" is found under parts/ because House.json lies there.
  EXPECT_THAT(names, ::testing::ElementsAre("Player", "House", "Kitchen"));
  EXPECT_NE(world.findPath("Player")->GetComponent<Plug>()->lamp.get(), nullptr);
  // A template defined two includes down can be copied by name like one from the main file.
  EXPECT_NE(world.instantiate("Cup", {}, {}), nullptr);
}

TEST_F(SceneFixture, TemplatesAreCopiedWithTheirOwnReferences) {
  // A copy's references into itself must find that copy, not an earlier one.
  write("Yard.json", R"({
    "objects": [{"name": "Target"}],
    "templates": {
      "Ball": {"name": "Ball",
               "components": [{"type": "Lamp", "target": "@Target", "partner": "@Ball/Shadow#Lamp"}],
               "children": [{"name": "Shadow", "components": [{"type": "Lamp"}]}]}
    }
  })");
  load("Yard.json");
  const glm::quat turn = eulerDegrees({0, 45, 0});
  GameObject* first = world.instantiate("Ball", {1, 0, 0}, turn);
  GameObject* second = world.instantiate("Ball", {2, 0, 0}, turn);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(second->transform().position(), glm::vec3(2, 0, 0));
  const Lamp& lamp = *second->GetComponent<Lamp>();
  EXPECT_EQ(lamp.target.get(), world.findPath("Target"));
  // Both copies are named Ball, so a search of the world for "Ball/Shadow" could stop at the
  // first; the partner has to be the second copy's own child.
  EXPECT_EQ(lamp.partner.get(), second->findChild("Shadow")->GetComponent<Lamp>());
  EXPECT_TRUE(lamp.isActiveAndEnabled());

  // A copy whose reference has gone since the load is refused, with the reason.
  world.destroy(*world.findPath("Target"));
  // Gives the destruction a frame to take effect before the next copy is asked for.
  world.step(1.0 / 60.0);
  // A failed copy at run time returns null and leaves the reason in the log, so the game goes on
  // without an exception.
  EXPECT_EQ(world.instantiate("Ball", {}, {}), nullptr);
  ASSERT_FALSE(world.log().lines().empty());
  EXPECT_NE(world.log().lines().front().find("no object at \"Target\""), std::string::npos);
}

TEST_F(SceneFixture, SceneManagerLoadsByNameFromTheScenesFolder) {
  write("Menu.json", R"({"objects": [{"name": "Title"}]})");
  world.scenes().setSource(&files);
  // Scenes are asked for by name without the ".json" ending.
  EXPECT_TRUE(files.exists("Menu"));
  EXPECT_FALSE(files.exists("Attic"));
  EXPECT_TRUE(world.scenes().LoadScene("Menu"));
  // The loaded scene is looked at after a step has run, not straight after the request.
  world.step(1.0 / 60.0);
  EXPECT_EQ(world.scenes().activeSceneName(), "Menu");
  EXPECT_NE(world.findPath("Title"), nullptr);
  EXPECT_NO_THROW(files.check("Menu", world.layers()));
  EXPECT_EQ(world.roots().size(), 1u);  // a check adds nothing
}

}  // namespace
}  // namespace hc::test

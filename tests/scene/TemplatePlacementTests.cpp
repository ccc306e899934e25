/*
 * Checks templates placed inside scene files: a good scene first, then faulty ones. The good scene
 * includes a kit file, places its templates directly, nested and with field overrides, and follows
 * the references to see that they stay within their own copy. The faulty scenes sit in a table
 * whose rows go through one shared check for the file, the place in it and the message. A
 * generated chain of templates probes the depth limit from both sides.
 */
#include <gtest/gtest.h>

#include "engine/runtime/MathUtil.h"
#include "tests/scene/SceneFixture.h"

namespace hc::test {
namespace {

// A door in a kit file: its leaf refers to the door it belongs to, and a
// room template places two of them.
const char* const kKit = R"({
  "templates": {
    "Door": {"name": "Door", "position": [9, 9, 9],
             "components": [{"type": "Lamp", "watts": 40, "label": "door", "target": "@Door/Leaf"}],
             "children": [{"name": "Leaf", "position": [0.5, 0, 0],
                           "components": [{"type": "Plug", "lamp": "@Door#Lamp"}]}]},
    "Room": {"name": "Room",
             "children": [{"template": "Door", "name": "Front", "position": [1, 0, 0]},
                          {"template": "Door", "name": "Back", "position": [-1, 0, 0],
                           "fields": {"Door#Lamp": {"watts": 60}}}]}
  }
})";

// Override keys use the template's own names, "Door#Lamp" and "Door/Leaf#Transform", although the
// placed object is called KitchenDoor. The added child Sign is part of the scene and uses the new
// name, "@KitchenDoor#Lamp".
TEST_F(SceneFixture, APlacedTemplateIsACopyWithItsOwnNameTransformAndFields) {
  write("kit/House.json", kKit);
  write("Main.json", R"({"include": ["kit/House.json"], "objects": [
    {"template": "Door", "name": "KitchenDoor", "position": [2, 0, 3], "rotation": [0, 90, 0],
     "tag": "SimpleDoor", "fields": {"Door#Lamp": {"watts": 75}, "Door/Leaf#Transform": {"localScale": [2, 1, 1]}},
     "children": [{"name": "Sign", "components": [{"type": "Plug", "lamp": "@KitchenDoor#Lamp"}]}]},
    {"template": "Door"},
    {"template": "Room", "name": "Hall", "position": [0, 3, 0]}
  ]})");
  load("Main.json");

  GameObject* kitchen = world.findPath("KitchenDoor");
  ASSERT_NE(kitchen, nullptr);
  EXPECT_EQ(kitchen->tag(), "SimpleDoor");
  EXPECT_EQ(kitchen->transform().position(), glm::vec3(2, 0, 3));
  // A dot product near 1 means the two unit quaternions hold the same rotation, up to rounding.
  EXPECT_NEAR(glm::dot(kitchen->transform().rotation(), eulerDegrees({0, 90, 0})), 1.0f, 1e-5f);
  const Lamp& lamp = *kitchen->GetComponent<Lamp>();
  EXPECT_EQ(lamp.watts, 75);                                 // overridden
  EXPECT_EQ(lamp.label, "door");                             // kept from the template
  EXPECT_EQ(lamp.target.get(), kitchen->findChild("Leaf"));  // into its own copy
  // An override can reach a child of the copy, and through its Transform entry the child's scale.
  EXPECT_EQ(kitchen->findChild("Leaf")->transform().localScale(), glm::vec3(2, 1, 1));
  // Leaf's reference is written "@Door#Lamp" in the kit and must still find its door after the
  // placement renamed it.
  EXPECT_EQ(kitchen->findChild("Leaf")->GetComponent<Plug>()->lamp.get(), &lamp);
  // Children given on a placement join those from the template: Sign and Leaf are both under
  // KitchenDoor.
  EXPECT_EQ(kitchen->findChild("Sign")->GetComponent<Plug>()->lamp.get(), &lamp);

  // Unnamed and untransformed, a placement keeps the template's own.
  GameObject* plain = world.findPath("Door");
  ASSERT_NE(plain, nullptr);
  // The second placement gives no keys of its own, so it also shows that the overrides on
  // KitchenDoor did not change the template.
  EXPECT_EQ(plain->transform().position(), glm::vec3(9, 9, 9));
  EXPECT_EQ(plain->GetComponent<Lamp>()->watts, 40);

  // Templates placing templates: each inner copy refers to itself.
  GameObject* front = world.findPath("Hall/Front");
  GameObject* back = world.findPath("Hall/Back");
  ASSERT_NE(front, nullptr);
  ASSERT_NE(back, nullptr);
  // Hall at (0,3,0) plus Front's (1,0,0). The placement's position replaces the (9,9,9) of the
  // Door template; it is not added to it.
  EXPECT_EQ(front->transform().position(), glm::vec3(1, 3, 0));
  EXPECT_EQ(front->GetComponent<Lamp>()->watts, 40);
  // This override is written inside the Room template, so it reaches Back alone and leaves Front
  // at the template's 40.
  EXPECT_EQ(back->GetComponent<Lamp>()->watts, 60);
  EXPECT_EQ(back->GetComponent<Lamp>()->target.get(), back->findChild("Leaf"));
  EXPECT_EQ(front->findChild("Leaf")->GetComponent<Plug>()->lamp.get(),
            front->GetComponent<Lamp>());

  // A run-time copy of a template that places others is whole too.
  GameObject* copy = world.instantiate("Room", {5, 0, 0}, {});
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->findChild("Back")->GetComponent<Lamp>()->target.get(),
            copy->findChild("Back/Leaf"));
}

// Each row holds a description, the files to write, the file to be blamed, the place in it as a
// JSON pointer, and the message. The blamed file is the one containing the fault, so it is
// Kit.json where the kit is wrong, even though Main.json includes it. A slash within a key is
// written ~1 in a pointer: "A/Leaf#Lamp" becomes "A~1Leaf#Lamp". In the circular row A places B
// and B places A, and the report points at B, where the circle closes.
const BadScene kBadPlacements[] = {
    {"missing template",
     {{"Main.json", R"({"objects": [{"name": "A", "children": [{"template": "Door"}]}]})"}},
     "Main.json",
     "/objects/0/children/0/template",
     "no template \"Door\" in this scene or its includes"},
    {"a template placing itself through another, found in the kit file",
     {{"Main.json", R"({"include": ["Kit.json"], "objects": [{"template": "A"}]})"},
      {"Kit.json", R"({"templates": {"A": {"name": "A", "children": [{"template": "B"}]},
                                     "B": {"template": "A", "name": "B"}}})"}},
     "Kit.json",
     "/templates/B/template",
     "the template \"A\" places itself"},
    {"components on a placement",
     {{"Main.json", R"({"objects": [{"template": "A", "components": []}],
                        "templates": {"A": {"name": "A"}}})"}},
     "Main.json",
     "/objects/0/components",
     "unknown key \"components\" on an object"},
    {"override of an object not in the copy",
     {{"Main.json", R"({"objects": [{"template": "A", "fields": {"A/Leaf#Lamp": {"watts": 1}}}],
                        "templates": {"A": {"name": "A"}}})"}},
     "Main.json",
     "/objects/0/fields/A~1Leaf#Lamp",
     "no object at \"A/Leaf\" in the copy of \"A\""},
    {"override of a component not there",
     {{"Main.json", R"({"objects": [{"template": "A", "fields": {"A#Plug": {"lamp": null}}}],
                        "templates": {"A": {"name": "A", "components": [{"type": "Lamp"}]}}})"}},
     "Main.json",
     "/objects/0/fields/A#Plug",
     "\"A#Plug\" refers to no component there"},
    {"override without a type",
     {{"Main.json", R"({"objects": [{"template": "A", "fields": {"A": {"watts": 1}}}],
                        "templates": {"A": {"name": "A"}}})"}},
     "Main.json",
     "/objects/0/fields/A",
     "a field override is named \"Path#Type\""},
    {"override of a field with a wrong value",
     {{"Main.json", R"({"objects": [{"template": "A", "fields": {"A#Lamp": {"watts": "many"}}}],
                        "templates": {"A": {"name": "A", "components": [{"type": "Lamp"}]}}})"}},
     "Main.json",
     "/objects/0/fields/A#Lamp/watts",
     "expected a whole number, got a string"},
    {"a fault inside the template names the template's place",
     {{"Main.json", R"({"include": ["Kit.json"], "objects": [{"template": "A", "name": "Z"}]})"},
      {"Kit.json",
       R"({"templates": {"A": {"name": "A", "components": [{"type": "Lamp", "wat": 1}]}}})"}},
     "Kit.json",
     "/templates/A/components/0/wat",
     "Lamp has no field \"wat\""},
};

// T0 places T1, which places T2, ... : a chain longer than the limit.
std::string templateChain(int length) {
  std::string templates;
  // The explicit std::string makes the pieces join as strings; adding two character pointers would
  // not compile. For length 2 the text has T0 placing T1 and T1 placing T2.
  for (int i = 0; i < length; ++i)
    templates += (i ? ", " : "") + std::string("\"T") + std::to_string(i) +
                 "\": {\"template\": \"T" + std::to_string(i + 1) + "\"}";
  // The last template places nothing and so ends the chain; it is also the one that carries a
  // name.
  templates += ", \"T" + std::to_string(length) + "\": {\"name\": \"End\"}";
  return R"({"objects": [{"template": "T0"}], "templates": {)" + templates + "}}";
}

TEST_F(SceneFixture, FaultyPlacementsAreRefusedWithTheirPlace) {
  for (const BadScene& bad : kBadPlacements) expectRefused(bad);
  // The object's placement opens T0 as level 1, so T63 is level 64 and its own placement of T64 is
  // the first one too deep. That is why the fault is reported at T63.
  expectRefused({"templates placed too deep",
                 {{"Main.json", templateChain(100)}},
                 "Main.json",
                 "/templates/T63/template",
                 "deeper than 64 levels"});
  // T0 to T60 make 61 levels, which stays within the limit and must load.
  write("Main.json", templateChain(60));
  load("Main.json");
  // With no name given along the way, the innermost template's name carries through all placements
  // to the object in the scene.
  EXPECT_NE(world.findPath("End"), nullptr);  // no placement names it
}

}  // namespace
}  // namespace hc::test

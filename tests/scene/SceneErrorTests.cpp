/*
 * Loads a table of faulty scenes and checks that each is refused with the file, the JSON pointer
 * and the reason, while the world stays as it was. Each entry brings its own files, which are
 * written to the scratch folder before the first of them is loaded. The folder is emptied between
 * entries, but the world is kept, so an object left behind by one load would show in the root
 * count.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneError.h"
#include "tests/scene/SceneFixture.h"

namespace hc::test {
namespace {

// Within this namespace the name hides the struct of the same name in the fixture header. The
// fixture's refusal checks take that other type, so the test below does its own writing and
// comparing.
struct BadScene {
  // Only used to tell the entries apart in failure output.
  const char* what;
  std::vector<std::pair<std::string, std::string>> files;  // the first one is loaded
  // Relative to the scratch folder. It differs from the loaded file when the fault is in an
  // include: in the cycle, A.json is named because it asks for Main.json again.
  std::string file;                                        // where the fault is
  // Indexes count from 0, so "/include/1" is the second include. Empty when the text is not JSON
  // at all, as there is no value to point at.
  std::string pointer;
  std::string message;  // a part of the sentence
};

// An entry should hold a single fault, or the expected pointer would depend on which one is found
// first. For lists of references the pointer stops at the field and the message gives the element,
// as in "element 1: ". The template entry places no "Ball" in the scene, yet its bad reference
// must still fail the load.
const BadScene kBadScenes[] = {
    {"unknown component type",
     {{"Main.json", R"({"objects": [{"name": "A", "components": [{"type": "Lava"}]}]})"}},
     "Main.json",
     "/objects/0/components/0/type",
     "unknown component type \"Lava\""},
    {"unknown field",
     {{"Main.json", R"({"objects": [{"name": "A", "components": [{"type": "Lamp", "wat": 3}]}]})"}},
     "Main.json",
     "/objects/0/components/0/wat",
     "Lamp has no field \"wat\""},
    {"wrong value type",
     {{"Main.json",
       R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Lamp", "watts": "many"}]}]}]})"}},
     "Main.json",
     "/objects/0/children/0/components/0/watts",
     "expected a whole number, got a string"},
    {"wrong vector",
     {{"Main.json", R"({"objects": [{"name": "A", "position": [1, 2]}]})"}},
     "Main.json",
     "/objects/0/position",
     "expected [x, y, z]"},
    {"enum name",
     {{"Main.json",
       R"({"objects": [{"name": "A", "components": [{"type": "Lamp", "mood": "Happy"}]}]})"}},
     "Main.json",
     "/objects/0/components/0/mood",
     "\"Happy\" is not one of its names"},
    {"reference to nothing",
     {{"Main.json",
       R"({"objects": [{"name": "A", "components": [{"type": "Lamp", "target": "@A/Missing"}]}]})"}},
     "Main.json",
     "/objects/0/components/0/target",
     "no object at \"A/Missing\""},
    {"reference to a missing component",
     {{"Main.json",
       R"({"objects": [{"name": "A", "components": [{"type": "Plug", "lamp": "@A"}]}]})"}},
     "Main.json",
     "/objects/0/components/0/lamp",
     "refers to no component there"},
    {"reference to a component of another type",
     {{"Main.json",
       R"({"objects": [{"name": "A", "components": [{"type": "Plug", "lamp": "@A#Plug"}]}]})"}},
     "Main.json",
     "/objects/0/components/0/lamp",
     "is Plug, not Lamp"},
    {"reference without @",
     {{"Main.json",
       R"({"objects": [{"name": "A", "components": [{"type": "Lamp", "target": "A"}]}]})"}},
     "Main.json",
     "/objects/0/components/0/target",
     "starts with '@'"},
    {"ambiguous path",
     {{"Main.json",
       R"({"objects": [{"name": "A", "children": [{"name": "B"}, {"name": "B"}]},
                       {"name": "C", "components": [{"type": "Lamp", "target": "@A/B"}]}]})"}},
     "Main.json",
     "/objects/1/components/0/target",
     "ambiguous: 2 objects are at \"A/B\""},
    {"reference in an array",
     {{"Main.json",
       R"({"objects": [{"name": "A", "components": [{"type": "Lamp", "targets": ["@A", "@Nope"]}]}]})"}},
     "Main.json",
     "/objects/0/components/0/targets",
     "element 1: "},
    {"binding to a method that is not there",
     {{"Main.json",
       R"({"objects": [{"name": "A", "components": [{"type": "Lamp", "onSwitch": [{"target": "@A#Lamp", "method": "Explode"}]}]}]})"}},
     "Main.json",
     "/objects/0/components/0/onSwitch",
     "Lamp has no bindable method \"Explode\""},
    {"binding argument to a method without one",
     {{"Main.json",
       R"({"objects": [{"name": "A", "components": [{"type": "Lamp", "onSwitch": [{"target": "@A", "method": "Toggle", "arg": 1}]}]}]})"}},
     "Main.json",
     "/objects/0/components/0/onSwitch",
     "\"Toggle\" takes no argument"},
    {"unknown object key",
     {{"Main.json", R"({"objects": [{"name": "A", "colour": "red"}]})"}},
     "Main.json",
     "/objects/0/colour",
     "unknown key \"colour\""},
    {"missing include",
     {{"Main.json", R"({"include": ["House.json", "Garden.json"]})"}, {"House.json", "{}"}},
     "Main.json",
     "/include/1",
     "Garden.json\" does not exist"},
    {"fault inside an include",
     {{"Main.json", R"({"include": ["parts/House.json"]})"},
      {"parts/House.json",
       "// the house\n{\"objects\": [{\"name\": \"H\", \"components\": [{\"type\": \"Lava\"}]}]}"}},
     "parts/House.json",
     "/objects/0/components/0/type",
     "unknown component type"},
    {"include cycle",
     {{"Main.json", R"({"include": ["A.json"]})"}, {"A.json", R"({"include": ["Main.json"]})"}},
     "A.json",
     "/include/0",
     "includes itself"},
    {"not JSON", {{"Main.json", R"({"objects": [ )"}}, "Main.json", "", "not valid JSON"},
    {"template fault fails the load",
     {{"Main.json",
       R"({"objects": [{"name": "A"}], "templates": {"Ball": {"name": "Ball", "components": [{"type": "Lamp", "target": "@Nowhere"}]}}})"}},
     "Main.json",
     "/templates/Ball/components/0/target",
     "no object at \"Nowhere\""},
};

class SceneErrors : public SceneFixture {};

TEST_F(SceneErrors, NameTheFileThePointerAndTheFaultAndLoadNothing) {
  // With one root present, both kinds of damage show: a load that cleared the world would leave 0
  // roots, and one that added its objects would leave more than 1.
  world.createObject("Kept");
  for (const BadScene& bad : kBadScenes) {
    // All the files are written before the load, since the first may include the others.
    for (const auto& [name, text] : bad.files) write(name, text);
    try {
      load(bad.files.front().first);
      // Reached only when nothing was thrown. It doesn't stop the test, so the remaining entries
      // still run.
      ADD_FAILURE() << bad.what << ": loaded";
    } catch (const SceneError& e) {
      // Strips the scratch folder from the reported path by text alone, so a file in a subfolder
      // compares as "parts/House.json".
      EXPECT_EQ(std::filesystem::path(e.file()).lexically_relative(folder_).lexically_normal(),
                std::filesystem::path(bad.file))
          << bad.what;
      EXPECT_EQ(e.pointer(), bad.pointer) << bad.what;
      EXPECT_NE(e.message().find(bad.message), std::string::npos)
          << bad.what << ": " << e.message();
      // A search for an empty pointer would succeed in any text, so in that case the form ": at
      // /:" is looked for instead.
      EXPECT_NE(std::string(e.what()).find(e.pointer().empty() ? ": at /:" : e.pointer()),
                std::string::npos);
    }
    EXPECT_EQ(world.roots().size(), 1u) << bad.what;
    // Each entry writes its own Main.json, and a leftover include could hide a missing one.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
}

}  // namespace
}  // namespace hc::test

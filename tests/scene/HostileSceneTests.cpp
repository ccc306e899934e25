// Scene files written to hurt the loader: every one is refused with the file
// and the JSON pointer, without a crash, a hang or memory without end.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "engine/scene/SceneError.h"
#include "engine/scene/SceneLimits.h"
#include "tests/scene/SceneFixture.h"

namespace hc::test {
namespace {

// Puts the joint between parts but not before the first: "null" three times with "," gives
// "null,null,null". Zero times gives an empty string.
std::string repeated(const std::string& part, std::size_t times, const std::string& joint = "") {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += (i ? joint : "") + part;
  return out;
}

// The text goes in unchanged after the type, so it must be complete JSON members with no comma at
// the end. The lamp is the first component of the first object, which fixes the start of the
// expected pointers.
std::string withLamp(const std::string& fields) {
  return R"({"objects": [{"name": "A", "components": [{"type": "Lamp", )" + fields + "}]}]}";
}

// Values are picked so that a careless conversion would accept them. 4294967297 is 2^32 + 1 and
// would wrap to 1, a valid mood; 4294967296 would wrap to 0, which reads as false. 1e39 fits a
// double but not a float. The "../" run is long enough to climb from the scratch folder to the
// root, where further ones change nothing. In pointers a slash within a key is written ~1 and a
// tilde ~0.
std::vector<BadScene> hostileScenes() {
  const std::string lamp = "/objects/0/components/0";
  // Ten levels past the limit, while the pointers name the first level that breaks it. The lamp is
  // level 5 and the label's outer array level 6, so level 257 lies kMaxDepth - 5 = 251 arrays
  // further in. With children, each object adds two levels starting from 3, so level 257 is
  // reached after 127 of them. That 127 and the numbers in the messages are written out and must
  // change along with the limits.
  const std::size_t nesting = SceneLimits::kMaxDepth + 10;
  // Counts start at the top object. In the case with too many values, seven values come before the
  // targets array, which is the eighth, so the null at index i is value 9 + i. The first one past
  // the limit therefore has index kMaxValues - 8. Objects are simpler: with indexes from 0, the
  // first one too many has index kMaxObjects.
  return {
      {"number past a double",
       {{"Main.json", withLamp(R"("brightness": 1e400)")}},
       "Main.json",
       lamp + "/brightness",
       "a number is too large"},
      {"number past a double in an array",
       {{"Main.json", R"({"objects": [{"name": "A", "position": [0, -1e999, 0]}]})"}},
       "Main.json",
       "/objects/0/position/1",
       "a number is too large"},
      {"float past a float",
       {{"Main.json", withLamp(R"("brightness": 1e39)")}},
       "Main.json",
       lamp + "/brightness",
       "outside the range of a float"},
      {"vector past a float",
       {{"Main.json", R"({"objects": [{"name": "A", "scale": [1, 1, -4e38]}]})"}},
       "Main.json",
       "/objects/0/scale",
       "outside the range of a float"},
      {"whole number past an int",
       {{"Main.json", withLamp(R"("watts": 3000000000)")}},
       "Main.json",
       lamp + "/watts",
       "outside the range of a whole number"},
      {"enum index that wraps to a valid one",
       {{"Main.json", withLamp(R"("mood": 4294967297)")}},
       "Main.json",
       lamp + "/mood",
       "no value 4294967297"},
      {"boolean that wraps to 0",
       {{"Main.json", withLamp(R"("on": 4294967296)")}},
       "Main.json",
       lamp + "/on",
       "expected true or false"},
      {"key twice in one object",
       {{"Main.json", R"({"objects": [{"name": "A", "name": "B"}]})"}},
       "Main.json",
       "/objects/0/name",
       "the key \"name\" appears twice in one object"},
      {"key twice at the top",
       {{"Main.json", R"({"objects": [], "objects": []})"}},
       "Main.json",
       "/objects",
       "appears twice"},
      {"nesting past the limit",
       {{"Main.json", withLamp("\"label\": " + repeated("[", nesting) + repeated("]", nesting))}},
       "Main.json",
       lamp + "/label" + repeated("/0", SceneLimits::kMaxDepth - 5),
       "nested deeper than 256 levels"},
      {"children nested past the limit",
       {{"Main.json", "{\"objects\": [" + repeated(R"({"name": "A", "children": [)", nesting) +
                          repeated("]}", nesting) + "]}"}},
       "Main.json",
       "/objects" + repeated("/0/children", 127) + "/0",
       "nested deeper than 256 levels"},
      {"key with a slash and a tilde",
       {{"Main.json", R"({"objects": [{"name": "A", "a/b~": 1}]})"}},
       "Main.json",
       "/objects/0/a~1b~0",
       "unknown key \"a/b~\""},
      {"key with a line break",
       {{"Main.json", "{\"objects\": [{\"name\": \"A\", \"x\\ny\": 1}]}"}},
       "Main.json",
       "/objects/0/x\ny",
       "unknown key"},
      {"include named twice",
       {{"Main.json", R"({"include": ["A.json", "A.json"]})"}, {"A.json", "{}"}},
       "Main.json",
       "/include/1",
       "included a second time"},
      {"includes that meet again",
       {{"Main.json", R"({"include": ["A.json", "B.json"]})"},
        {"A.json", R"({"include": ["C.json"]})"},
        {"B.json", R"({"include": ["C.json"]})"},
        {"C.json", "{}"}},
       "B.json",
       "/include/0",
       "included a second time"},
      {"absolute include",
       {{"Main.json", R"({"include": ["/etc/hostname"]})"}},
       "Main.json",
       "/include/0",
       "relative to this file"},
      {"include that is a device",
       {{"Main.json", R"({"include": [")" + repeated("../", 32) + R"(dev/zero"]})"}},
       "Main.json",
       "/include/0",
       "is not a regular file"},
      {"include that is a folder",
       {{"Main.json", R"({"include": ["parts"]})"}, {"parts/House.json", "{}"}},
       "Main.json",
       "/include/0",
       "is not a regular file"},
      {"too many objects",
       {{"Main.json", "{\"objects\": [" +
                          repeated(R"({"name": "o"})", SceneLimits::kMaxObjects + 1, ",") + "]}"}},
       "Main.json",
       "/objects/" + std::to_string(SceneLimits::kMaxObjects),
       "more than 20000 objects"},
      {"too many values",
       {{"Main.json",
         withLamp("\"targets\": [" + repeated("null", SceneLimits::kMaxValues, ",") + "]")}},
       "Main.json",
       lamp + "/targets/" + std::to_string(SceneLimits::kMaxValues - 8),
       "more than 1000000 JSON values"},
  };
}

// The suite name becomes part of the scratch folder's path, which keeps these files apart from
// those of other suites.
class HostileScenes : public SceneFixture {};

TEST_F(HostileScenes, AreRefusedWithTheFileAndThePointer) {
  // The folder is emptied after each case, so an A.json from one can't satisfy an include in the
  // next. The world is shared, and its number of roots must stay the same throughout.
  for (const BadScene& bad : hostileScenes()) expectRefused(bad);
}

// With a limit of 64, f0 to f63 are read and f64 would be the 65th file, so the fault lies in the
// include of f63.
TEST_F(HostileScenes, IncludeChainsStopAtTheFileLimit) {
  for (std::size_t i = 0; i < SceneLimits::kMaxFiles; ++i)
    write("f" + std::to_string(i) + ".json",
          R"({"include": ["f)" + std::to_string(i + 1) + R"(.json"]})");
  // The last file is valid, which leaves the limit as the only reason to refuse the chain.
  write("f" + std::to_string(SceneLimits::kMaxFiles) + ".json", "{}");
  // The files are on disk already, so this calls the check that doesn't write. The empty text is
  // unused here; writing it would replace f0.json.
  expectLoadRefused({"long chain",
                     {{"f0.json", ""}},
                     "f" + std::to_string(SceneLimits::kMaxFiles - 1) + ".json",
                     "/include/0",
                     "more than 64 files"});
}

TEST_F(HostileScenes, FilesThatAreNotRegularOrTooLargeAreNotRead) {
  std::filesystem::create_directories(folder_ / "Folder.json");
  // Opening a pipe to read waits for a writer, and there is none, so a loader that opened it
  // before checking its kind would hang.
  ASSERT_EQ(::mkfifo((folder_ / "Pipe.json").c_str(), 0600), 0);
  // The file has to exist before it can be resized.
  write("Huge.json", "");
  std::filesystem::resize_file(folder_ / "Huge.json", SceneLimits::kMaxBytes + 1);  // sparse
  write("Main.json", R"({"include": ["Pipe.json"]})");
  // Big and Part each hold a little over half the limit, so each passes alone and only their sum
  // is too large. The fault is reported for Part.json, which is read second.
  write("Big.json", R"({"include": ["Part.json"], "objects": [{"name": ")" +
                        std::string(SceneLimits::kMaxBytes / 2, 'x') + R"("}]})");
  write("Part.json",
        R"({"objects": [{"name": ")" + std::string(SceneLimits::kMaxBytes / 2, 'y') + R"("}]})");
  // The texts are empty because the files were written above; only the first name is used. An
  // empty pointer means the fault concerns the file as a whole.
  const BadScene cases[] = {
      {"a folder", {{"Folder.json", ""}}, "Folder.json", "", "not a regular file"},
      {"a pipe", {{"Pipe.json", ""}}, "Pipe.json", "", "not a regular file"},
      {"an include that is a pipe",
       {{"Main.json", ""}},
       "Main.json",
       "/include/0",
       "not a regular file"},
      {"a file over the limit", {{"Huge.json", ""}}, "Huge.json", "", "larger than the limit"},
      {"files over the limit together",
       {{"Big.json", ""}},
       "Part.json",
       "",
       "MB all files of a scene may have together"},
  };
  // This check leaves the folder as it is, so all the cases can use the same files.
  for (const BadScene& bad : cases) expectLoadRefused(bad);
}

}  // namespace
}  // namespace hc::test

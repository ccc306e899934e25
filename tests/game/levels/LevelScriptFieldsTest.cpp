/*
 * Checks that the registry's field list for the level scripts matches a table kept here, and that
 * scene files are held to those lists. The first test compares count, names and order, then writes
 * a scene with a value for the writable fields, loads it and reads the values back as JSON. The
 * second writes one bad field at a time and expects the scene check to throw with the file, the
 * JSON pointer of the field and a message. Both go through writeScene, whose layout fixes the
 * pointer that the second test expects.
 */
#include <nlohmann/json.hpp>

#include "engine/scene/SceneError.h"
#include "engine/scene/SceneFiles.h"
#include "tests/game/levels/LevelFixture.h"

namespace hc::test {
namespace {

using nlohmann::json;

// A reference to the object that writeScene names "Target". The same text serves fields that hold
// an object and fields that hold one of its components, and the reference must read back as this
// same string, not as a path or an id.
const json kObject = "@Target";

using Fields = std::vector<std::pair<const char*, json>>;

// Levels 12 and 24: the locker's fields with the level's kitchen prop.
Fields lockerLevelFields(const char* prop) {
  // The order is part of what is tested, so letter4 stands before letter3 on purpose: sorting the
  // lines would fail the comparison by position. The prop sits between the locker and the later
  // fields, which is why it is a parameter and not appended at the end. Empty braces give a null
  // value.
  return {{"Player", kObject},
          {"Playerthings", kObject},
          {"Enemy", kObject},
          {"Cutscene1", kObject},
          {"HandAnimator", kObject},
          {"LockAnimator", kObject},
          {"Cutscene1Offtime", 2.5},
          {"KitchenOpenRoomDoor", kObject},
          {"KitchenOpenRoomDoor2", kObject},
          {"KitchenClosedRoomDoor", kObject},
          {"LevelUnlockInputField", kObject},
          {"LevelUnlockInputFieldEnter", kObject},
          {"LevelCompleteMagicEura", kObject},
          {"DirectionalLight", kObject},
          {"Locker", kObject},
          {prop, kObject},
          {"PlayerThinhgs", kObject},
          {"PasswordComplete", kObject},
          {"PasswordHint1", kObject},
          {"PasswordHint2", kObject},
          {"PasswordHint3", kObject},
          {"PasswordHint4", kObject},
          {"PasswordHint5", kObject},
          {"Password", {}},
          {"letter1", {}},
          {"letter2", {}},
          {"letter4", {}},
          {"letter3", {}},
          {"letter5", {}}};
}

// Levels 13, 15 and 20: the main door's opening, then the level's own.
Fields mainDoorFields(const Fields& own) {
  // These eight come first in all the scripts that use this helper. Level 13 adds one field of its
  // own and so must register nine; level 15 adds three and must register eleven.
  Fields fields = {{"Player", kObject},         {"Playerthings", kObject},
                   {"Enemy", kObject},          {"MainDoor", kObject},
                   {"Cutscene1", kObject},      {"Cutscene1Offtime", 3.5},
                   {"ClosedMainDoor", kObject}, {"OpenMainDoor", kObject}};
  // Appending keeps the shared fields at positions 0 to 7 and starts the level's own at 8.
  fields.insert(fields.end(), own.begin(), own.end());
  return fields;
}

// Levels 21 and 22: the opening's fields, level 21's main door, the upper
// rooms and the counter.
Fields upperRoomsFields(const Fields& mainDoor) {
  // Level 21 has its main door at position 5, between the opening and the upper rooms, and eleven
  // fields in all. Level 22 passes an empty list, so OpenUpperRoomRight moves up to position 5 and
  // the total is ten.
  Fields fields = {{"Player", kObject},
                   {"Playerthings", kObject},
                   {"Enemy", kObject},
                   {"Cutscene1", kObject},
                   {"Cutscene1Offtime", 2.5}};
  // This must come before the upper rooms are added, or level 21's door would be expected at the
  // end of the list.
  fields.insert(fields.end(), mainDoor.begin(), mainDoor.end());
  fields.insert(fields.end(), {{"OpenUpperRoomRight", kObject},
                               {"ClosedUpperRoomRight", kObject},
                               {"UpperRoomDoorWithStairs", kObject},
                               {"num", 3},
                               {"num1", {}}});
  return fields;
}

// Each level script's scene fields by name, in declared order, with a value
// for each; a null value marks a field the scene may read but not set.
struct ScriptFields {
  // The name under which the registry knows the script; it is also written as the component's
  // "type" in the scene.
  const char* type;
  // Compared with the registry by count and by position, so a field added to a script, removed or
  // moved needs the same change here.
  Fields fields;
};

// The times end in .5 because such numbers are exact in both float and double, so they compare
// equal after the trip through a member of either kind. They also differ within a script: if
// Level1_Cutscene1 bound both of its times to one member, 2.5 and 4.5 would read back as the same
// number and one comparison would fail. A script with an empty list is still tested, since it must
// be registered and have no fields.
const std::vector<ScriptFields> kScripts = {
    {"Level1_Cutscene1",
     {{"Player", kObject},
      {"Playerthings", kObject},
      {"Enemy", kObject},
      {"ClosedMainDoor", kObject},
      {"OpenMainDoor", kObject},
      {"StoreRoomDoor", kObject},
      {"Cutscene1", kObject},
      {"Cutscene1Offtime", 2.5},
      {"Cutscene2", kObject},
      {"Cutscene2Offtime", 4.5},
      {"EnemyTransFormPosition", kObject},
      {"LevelCompleteMagicEuraParticle", kObject}}},
    {"Level2_CutScene1", {{"num", 3}, {"num1", {}}}},
    {"Level3_CutScene1", {{"levelcomplete", kObject}}},
    {"Level4_CutScene1", {}},
    {"Level5_CutScene1", {{"Levelcomplete", kObject}}},
    {"Level6_CutScene1", {{"LevelCompleteMagicEura", kObject}}},
    {"Level6_Cutscene2On", {}},
    {"Level7_CutScene1",
     {{"MainCamera", kObject}, {"SchoolBell", kObject}, {"LevelCompleteMagicEura", kObject}}},
    {"Level8", {}},
    {"Level9",
     {{"Player", kObject},
      {"Playerthings", kObject},
      {"Enemy", kObject},
      {"Cutscene1", kObject},
      {"Cutscene1Offtime", 1.5},
      {"ClosedMainDoor", kObject},
      {"OpenMainDoor", kObject},
      {"GotoFealFearPointEnemy", kObject},
      {"TimeEnemyHit", 2}}},
    {"Level9_CutScene1", {}},
    {"Level10",
     {{"Player", kObject},
      {"Playerthings", kObject},
      {"Cutscene1", kObject},
      {"Cutscene1Offtime", 1.5},
      {"Cutscene2", kObject},
      {"Cutscene2Offtime", 2.5},
      {"Cutscene3", kObject},
      {"Cutscene3Offtime", 3.5},
      {"ClosedMainDoor", kObject},
      {"OpenMainDoor", kObject},
      {"Kids", kObject}}},
    {"Level10_CutScene1", {{"num", 4}, {"num1", {}}}},
    {"Level11",
     {{"Player", kObject},
      {"Playerthings", kObject},
      {"Enemy", kObject},
      {"StoreRoomInterior", kObject},
      {"Cutscene1", kObject},
      {"Cutscene1Offtime", 1.5},
      {"ClosedLowerRoomDoor", kObject},
      {"ClosedMainDoor", kObject},
      {"ClosedLeftUpperRoomDoor", kObject},
      {"ClosedUpperRightRoomDoor", kObject},
      {"ClosedUpperMostRightRoomDoor", kObject},
      {"Cutscene2", kObject},
      {"Cutscene3", kObject},
      {"Cutscene4", kObject},
      {"Cutscene5", kObject},
      {"Cutscene6", kObject},
      {"Cutscene2Offtime", 2.5},
      {"Cutscene3Offtime", 3.5},
      {"Cutscene4Offtime", 4.5},
      {"Cutscene5Offtime", 5.5},
      {"Cutscene6Offtime", 6.5},
      {"Computer", kObject},
      {"MagicEuraLight", kObject},
      {"LevelUnlockInputField", kObject},
      {"PasswordText", kObject},
      {"Password", {}}}},
    {"Level11_CutScene1", {{"Levelcomplete", kObject}}},
    {"Level12", lockerLevelFields("Fruits")},
    {"Level12_CutScene1",
     {{"MedicineWithCup", kObject}, {"MagicEuraLight", kObject}, {"LevelCompleteMagic", kObject}}},
    {"LockOpenningScript",
     {{"PlayerThinhgs", kObject},
      {"HandLock", kObject},
      {"DoorLock", kObject},
      {"HandAnimator", kObject},
      {"num", {}}}},
    {"CheckPlayerInMagicEura",
     {{"CameraLockTextBox", kObject}, {"MedicineForLevel14", kObject}, {"num", {}}}},
    {"Level13_CutScene1", mainDoorFields({{"LevelCompleteMagicEura", kObject}})},
    {"Level15_CutScene1", mainDoorFields({{"GotoFealFearPointEnemy", kObject},
                                          {"OpenDoorWithStairs", kObject},
                                          {"ClosedDoorWithStairs", kObject}})},
    {"Level20_CutScene1", mainDoorFields({{"LevelCompleteMagicEura", kObject}})},
    {"Level24_CutScene1", lockerLevelFields("FryPan")},
    {"Level16",
     {{"Player", kObject},
      {"Playerthings", kObject},
      {"Enemy", kObject},
      {"Cutscene1", kObject},
      {"Cutscene1Offtime", 2.5},
      {"FlagCamera", kObject},
      {"OpenUpperRoomRight", kObject},
      {"ClosedUpperRoomRight", kObject},
      {"UpperRoomDoorWithStairs", kObject},
      {"ClosedUpperRoomRightDoor", kObject},
      {"ClosedUpperLeftRoom", kObject},
      {"num", 4},
      {"num1", {}}}},
    {"Level17",
     {{"Player", kObject},
      {"Playerthings", kObject},
      {"Enemy", kObject},
      {"TVSound", kObject},
      {"Cutscene1", kObject},
      {"Cutscene1Offtime", 1.5},
      {"Cutscene2", kObject},
      {"Cutscene2Offtime", 3.5},
      {"FryPan", kObject},
      {"CheckPoints", kObject},
      {"MagicEuraLight", kObject},
      {"num", 2},
      {"num1", {}}}},
    {"Level18_CutScene1",
     {{"Player", kObject},
      {"Playerthings", kObject},
      {"Enemy", kObject},
      {"Cutscene1", kObject},
      {"Cutscene1Offtime", 1.5},
      {"Cutscene2", kObject},
      {"Cutscene2Offtime", 2.5},
      {"MagicEuraForOil", kObject},
      {"PlayerHideMagicEura", kObject},
      {"CheckPoints", kObject},
      {"ClosedUpperRoomRightDoor", kObject},
      {"ClosedUpperLeftRoom", kObject},
      {"num", 1},
      {"num1", {}}}},
    {"Level18_Cutscene2On", {}},
    {"Level19_CutScene1",
     {{"Player", kObject},
      {"Playerthings", kObject},
      {"Enemy", kObject},
      {"Cutscene1", kObject},
      {"Cutscene1Offtime", 4.5},
      {"MagicEuraForPowder", kObject},
      {"CheckPoints", kObject},
      {"ParticlePowder", kObject}}},
    {"Level19_TriggerEnterPowder", {}},
    {"Level21", upperRoomsFields({{"MainDoor", kObject}})},
    {"Level22", upperRoomsFields({})},
    {"Level23",
     {{"Player", kObject},
      {"Playerthings", kObject},
      {"Enemy", kObject},
      {"EnemyTransFormPosition", kObject},
      {"ClosedUpperMostRightRoomDoor", kObject},
      {"Cutscene1", kObject},
      {"Cutscene1Offtime", 1.5},
      {"Cutscene2", kObject},
      {"Cutscene2Offtime", 2.5},
      {"Cutscene3", kObject},
      {"Cutscene3Offtime", 3.5},
      {"Cutscene4", kObject},
      {"Cutscene4Offtime", 4.5},
      {"ClosedMainDoor", kObject},
      {"OpenMainDoor", kObject},
      {"Kids", kObject},
      {"MagicEura", kObject},
      {"OffMeshLink", kObject}}},
    {"Level25",
     {{"Player", kObject},
      {"Playerthings", kObject},
      {"Cutscene1", kObject},
      {"Cutscene1Offtime", 2.5},
      {"Kids", kObject},
      {"counter", 1}}},
};

// Uses none of the shared level scenes: a small scene is written for each script, so a failure
// points to that script's fields alone.
class LevelScriptFieldsTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    // The game has to exist before either test runs, because both take the registry or the scene
    // files from it.
    makeGame({levelFixtureTypes});
    // An output stream does not create missing directories; without this the scene would not be
    // written, and the stream would not throw.
    std::filesystem::create_directories(dataDir_);
  }
  // A scene of a target object (with a component for each kind of
  // component field) and an inactive holder with one component.
  std::string writeScene(const json& component) {
    // The order of the two objects matters: the holder is at index 1 and its only component at
    // index 0, which gives the pointer "/objects/1/components/0/" in the refusal test. The holder
    // is inactive because the script is wanted here for its field values, not for the steps it
    // would take in play.
    const json scene = {
        {"objects",
         {{{"name", "Target"}, {"components", {{{"type", "AudioSource"}}, {{"type", "Animator"}}}}},
          {{"name", "Holder"}, {"active", false}, {"components", {component}}}}}};
    const auto file = dataDir_ / "fields.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a caller opens the file. Each call overwrites the scene of the call before.
    std::ofstream(file) << scene.dump(2);
    return file.string();
  }
};

// One pass for each script: compare the declared fields, build a component from the table, load
// it, then read the values back through the same field entries that scene loading is given by
// name.
TEST_F(LevelScriptFieldsTest, EveryScriptLoadsItsFieldsByName) {
  for (const ScriptFields& script : kScripts) {
    SCOPED_TRACE(script.type);
    const TypeInfo* type = game_->registry().find(script.type);
    ASSERT_NE(type, nullptr);
    // This has to stop the test when the counts differ, since the loop below uses the table's
    // index on the registry's list and could run past its end.
    ASSERT_EQ(type->fields.size(), script.fields.size());
    json component = {{"type", script.type}};
    for (std::size_t i = 0; i < script.fields.size(); ++i) {
      const auto& [name, value] = script.fields[i];
      // Compared by position, so two fields that have swapped places fail here even though lookup
      // by name would still find them both.
      EXPECT_EQ(type->fields[i].name, name);
      // Read-only fields are left out, as a scene that sets one is refused. Level2_CutScene1
      // therefore writes only "num": 3, while num1 has just its name and position checked.
      if (!value.is_null()) component[name] = value;
    }
    load(writeScene(component));
    // The holder is found by its path and the component by its type entry, so this one loop can
    // serve script classes that have nothing but the registry in common.
    const Component* loaded = game_->registry().componentOn(*world().findPath("Holder"), *type);
    ASSERT_NE(loaded, nullptr);
    for (const auto& [name, value] : script.fields) {
      if (value.is_null()) continue;
      // The getter turns the member back into JSON: a resolved object must come out as "@Target"
      // again and a time as the number written. A field that was accepted but stored nowhere would
      // show here.
      EXPECT_EQ(type->field(name)->get(*loaded), value) << name;
    }
  }
}

// Covers two kinds of refusal: a name the script does not have, such as the misspelt TimeEnemyHits
// or a field that only a related level has, and a field that exists but may not be set. Level 12
// has Fruits where level 24 has FryPan, and level 21 has MainDoor where level 22 has none.
TEST_F(LevelScriptFieldsTest, AFieldTheScriptLacksIsRefusedWithItsPlace) {
  const struct {
    const char* type;
    const char* field;
    const char* message;
  } cases[] = {
      {"Level9", "TimeEnemyHits", "Level9 has no field \"TimeEnemyHits\""},
      {"Level1_Cutscene1", "Cutscene3", "Level1_Cutscene1 has no field \"Cutscene3\""},
      {"Level4_CutScene1", "num", "Level4_CutScene1 has no field \"num\""},
      {"Level2_CutScene1", "num1", "this value is read-only"},
      {"Level24_CutScene1", "Fruits", "Level24_CutScene1 has no field \"Fruits\""},
      {"Level12", "letter1", "this value is read-only"},
      {"Level22", "MainDoor", "Level22 has no field \"MainDoor\""},
      {"Level25", "Enemy", "Level25 has no field \"Enemy\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    // The value is 1 for all the cases; the expected messages speak of the name or of the
    // read-only rule, not of the value's kind.
    const std::string file = writeScene({{"type", c.type}, {c.field, 1}});
    try {
      // The check alone is enough to get the error; the scene is not loaded into the world.
      game_->sceneFiles().check(file);
      // Reached only when nothing was thrown. Without it, a field that was wrongly accepted would
      // pass unnoticed.
      ADD_FAILURE() << "loaded";
    } catch (const SceneError& e) {
      EXPECT_EQ(e.file(), file);
      // The pointer ends in the field's own name, for example
      // "/objects/1/components/0/TimeEnemyHits", so the error leads to the offending entry and not
      // just to its component.
      EXPECT_EQ(e.pointer(), std::string("/objects/1/components/0/") + c.field);
      EXPECT_EQ(e.message(), c.message);
    }
  }
}

}  // namespace
}  // namespace hc::test

#include <nlohmann/json.hpp>

#include "engine/scene/SceneError.h"
#include "engine/scene/SceneFiles.h"
#include "tests/game/levels/LevelFixture.h"

namespace hc::test {
namespace {

using nlohmann::json;

const json kObject = "@Target";

// Each level script's scene fields by name, in declared order, with a value
// for each; a null value marks a field the scene may read but not set.
struct ScriptFields {
  const char* type;
  std::vector<std::pair<const char*, json>> fields;
};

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
};

class LevelScriptFieldsTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    makeGame({levelFixtureTypes});
    std::filesystem::create_directories(dataDir_);
  }
  // A scene of a target object and an inactive holder with one component.
  std::string writeScene(const json& component) {
    const json scene = {{"objects",
                         {{{"name", "Target"}, {"components", {{{"type", "AudioSource"}}}}},
                          {{"name", "Holder"}, {"active", false}, {"components", {component}}}}}};
    const auto file = dataDir_ / "fields.json";
    std::ofstream(file) << scene.dump(2);
    return file.string();
  }
};

TEST_F(LevelScriptFieldsTest, EveryScriptLoadsItsFieldsByName) {
  for (const ScriptFields& script : kScripts) {
    SCOPED_TRACE(script.type);
    const TypeInfo* type = game_->registry().find(script.type);
    ASSERT_NE(type, nullptr);
    ASSERT_EQ(type->fields.size(), script.fields.size());
    json component = {{"type", script.type}};
    for (std::size_t i = 0; i < script.fields.size(); ++i) {
      const auto& [name, value] = script.fields[i];
      EXPECT_EQ(type->fields[i].name, name);
      if (!value.is_null()) component[name] = value;
    }
    load(writeScene(component));
    const Component* loaded = game_->registry().componentOn(*world().findPath("Holder"), *type);
    ASSERT_NE(loaded, nullptr);
    for (const auto& [name, value] : script.fields) {
      if (value.is_null()) continue;
      EXPECT_EQ(type->field(name)->get(*loaded), value) << name;
    }
  }
}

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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    const std::string file = writeScene({{"type", c.type}, {c.field, 1}});
    try {
      game_->sceneFiles().check(file);
      ADD_FAILURE() << "loaded";
    } catch (const SceneError& e) {
      EXPECT_EQ(e.file(), file);
      EXPECT_EQ(e.pointer(), std::string("/objects/1/components/0/") + c.field);
      EXPECT_EQ(e.message(), c.message);
    }
  }
}

}  // namespace
}  // namespace hc::test

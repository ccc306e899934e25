/*
 * Tests the steps that level scripts share: timed waits, dialogues, showing and hiding by name,
 * endings and the neighbour's reach. A small practice script stands in a scene written from the
 * string below, and its Start hides the player and begins a two-second wait. The tests then call
 * the shared steps through the script's instance and read the effect from the scene's objects, the
 * world's clock and the log. The scene is loaded afresh for each test, so each one begins with
 * that wait still running.
 */
#include "game/levels/LevelScript.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/core/Dialoges.h"
#include "game/neighbour/NeighbourAi.h"
#include "tests/game/core/GameplayFixture.h"

namespace hc::test {
namespace {

// A level with an opening camera scene, written the way the game's level
// scripts are; the test reaches the shared steps through it.
class PracticeLevel : public LevelScriptOf<PracticeLevel> {
 public:
  // The names given here are the keys that the scene text uses, so a rename has to be made in both
  // places.
  static void registerType(TypeRegistry& r) {
    r.add<PracticeLevel>("PracticeLevel")
        .field("Player", &PracticeLevel::Player)
        .field("Cutscene1", &PracticeLevel::Cutscene1)
        .field("Cutscene1Offtime", &PracticeLevel::Cutscene1Offtime);
  }

  Handle<GameObject> Player;
  Handle<GameObject> Cutscene1;
  float Cutscene1Offtime = 0.0f;

  // The instance is registered first because the tests reach the script through it. The wait hands
  // control back at 2.0 s with the values from the scene.
  void Start() override {
    registerInstance();
    hide(Player);
    show(Cutscene1);
    // The callback holds a bare pointer to the script, so it may not run once the script is gone;
    // a wait that ends with its level keeps to that.
    after(Cutscene1Offtime, [this] {
      show(Player);
      hide(Cutscene1);
    });
  }

  using LevelScript::completeLevel;
  using LevelScript::hide;
  using LevelScript::loseLevel;
  using LevelScript::sayDialogue;
  using LevelScript::setNeighbourReach;
  using LevelScript::show;
};

void practiceModule(TypeRegistry& r) {
  PracticeLevel::registerType(r);
}

// Level 3's group holds the script; level 4's group reuses the object names.
constexpr const char* kScene = R"({ "objects": [
  { "name": "Player", "tag": "Player" },
  { "name": "Flow", "components": [
      { "type": "GameManager", "pnGameOver": "@Panels/Over", "pnLevelComplete": "@Panels/Complete" },
      { "type": "Dialoges", "Dialouge1": "@Talk/D1", "Dialouge2": "@Talk/D2",
        "Dialouge3": "@Talk/D3", "Dialouge4": "@Talk/D4" } ] },
  { "name": "Panels", "children": [ { "name": "Over", "active": false },
                                    { "name": "Complete", "active": false } ] },
  { "name": "Talk", "children": [ { "name": "D1", "active": false }, { "name": "D2", "active": false },
                                  { "name": "D3", "active": false }, { "name": "D4", "active": false } ] },
  { "name": "Neighbour", "components": [ { "type": "NeighbourAi" } ] },
  { "name": "Level03", "children": [
      { "name": "Script", "components": [ { "type": "PracticeLevel", "Player": "@Player",
          "Cutscene1": "@Level03/Opening", "Cutscene1Offtime": 2.0 } ] },
      { "name": "Opening", "active": false },
      { "name": "Marker", "active": false },
      { "name": "Door", "children": [ { "name": "Closed" } ] } ] },
  { "name": "Level04", "children": [
      { "name": "Marker", "active": false },
      { "name": "Door", "children": [ { "name": "Closed" } ] } ] }
] })";

class LevelScriptTest : public GameplayFixture {
 protected:
  void SetUp() override {
    GameplayFixture::SetUp();
    // The practice type has to be registered before the load, because the scene names it as a
    // component.
    makeGame({practiceModule});
    std::filesystem::create_directories(dataDir_);
    const auto file = dataDir_ / "practice.json";
    std::ofstream(file) << kScene;
    load(file.string());
  }
  // Valid only after the script's Start has run; loading the scene does that, as the first test
  // confirms.
  PracticeLevel& script() { return *PracticeLevel::instance; }
  std::size_t warningsAbout(const std::string& text) {
    std::size_t n = 0;
    // Adds one for each line that contains the text, however often the text occurs in it.
    for (const auto& line : world().log().lines()) n += line.find(text) != std::string::npos;
    return n;
  }
};

// 1.9 s and then 0.2 s more put the two checks at 1.9 and 2.1, on either side of the 2.0 s wait.
TEST_F(LevelScriptTest, OpeningSceneHandsBackAfterItsTime) {
  ASSERT_TRUE(PracticeLevel::instance);
  EXPECT_FALSE(active("Player"));
  EXPECT_TRUE(active("Level03/Opening"));
  seconds(1.9);
  EXPECT_FALSE(active("Player"));
  seconds(0.2);
  EXPECT_TRUE(active("Player"));
  EXPECT_FALSE(active("Level03/Opening"));
}

// The five seconds with the dialogue open are longer than the whole wait, yet none of them count:
// after closing, the player is still hidden at 1.9 s and back at 2.1 s.
TEST_F(LevelScriptTest, WaitStandsStillWhileADialogueIsOpen) {
  script().sayDialogue(1);
  EXPECT_EQ(world().time().timeScale(), 0.0f);
  seconds(5);
  EXPECT_FALSE(active("Player"));
  Dialoges::instance->Dialogesoff();
  seconds(1.9);
  EXPECT_FALSE(active("Player"));
  seconds(0.2);
  EXPECT_TRUE(active("Player"));
}

// Both stretches are longer than the two-second wait. The player staying hidden shows that the
// wait neither ran on while the level was away nor resumed or began again when it came back.
TEST_F(LevelScriptTest, WaitEndsUndoneWhenTheLevelGoesAway) {
  world().findPath("Level03")->SetActive(false);
  seconds(3);
  world().findPath("Level03")->SetActive(true);
  seconds(3);
  EXPECT_FALSE(active("Player"));
}

// The inner loop looks at all four dialogues after each call, so opening one must also close the
// one before.
TEST_F(LevelScriptTest, DialoguesOpenOneAtATime) {
  for (int which = 1; which <= 4; ++which) {
    SCOPED_TRACE(which);
    script().sayDialogue(which);
    for (int d = 1; d <= 4; ++d) EXPECT_EQ(active("Talk/D" + std::to_string(d)), d == which);
  }
  // A number out of range changes nothing: the fourth dialogue stays open and one warning is
  // logged.
  script().sayDialogue(5);
  EXPECT_TRUE(active("Talk/D4"));
  EXPECT_EQ(warningsAbout("there is no dialogue 5"), 1u);
}

// Both level groups have a Marker and a Door/Closed, so a lookup through the whole scene could
// switch the wrong level's object.
TEST_F(LevelScriptTest, NamesAreLookedUpInTheScriptsOwnLevel) {
  script().show("Marker");
  script().hide("Door/Closed");
  EXPECT_TRUE(active("Level03/Marker"));
  EXPECT_FALSE(active("Level03/Door/Closed"));
  EXPECT_FALSE(active("Level04/Marker"));
  EXPECT_TRUE(active("Level04/Door/Closed"));

  // An unknown name is reported in the log with the level and the name, and the script goes on.
  script().show("Markr");
  EXPECT_EQ(warningsAbout("level Level03 has no object \"Markr\""), 1u);
}

TEST_F(LevelScriptTest, EndingsGoThroughTheLevelFlow) {
  frames(1);  // the flow controller takes its slot on its first frame
  script().loseLevel();
  script().completeLevel();  // the first ending wins
  frames(1);
  EXPECT_TRUE(flow().over());
  EXPECT_TRUE(active("Panels/Over"));
  EXPECT_FALSE(active("Panels/Complete"));
}

// Both values have to change together; a script that set only one would leave the two disagreeing
// about the neighbour's reach.
TEST_F(LevelScriptTest, NeighbourReachSetsBothChaseDistances) {
  script().setNeighbourReach(3.0f);
  EXPECT_EQ(NeighbourAi::instance->chase_Distance, 3.0f);
  EXPECT_EQ(NeighbourAi::instance->current_Chase_Distance, 3.0f);
}

}  // namespace
}  // namespace hc::test

#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TriggerBinding.h"
#include "game/core/ScoreScript.h"
#include "game/levels/Level9.h"
#include "tests/game/levels/LevelFixture.h"

namespace hc::test {
namespace {

// Steps of the level scripts that only a scene binding starts, on
// scenes/bindings.json.
class SceneBindingsTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    loadFamily("bindings.json");
  }
  void put(const std::string& path, const glm::vec3& at) {
    world().findPath(path)->transform().setPosition(at);
    frames(2);
  }
  // Lets a body fall from above the target until it has landed.
  void drop(const std::string& path) {
    GameObject& body = *world().findPath(path);
    body.GetComponent<Rigidbody>()->setKinematic(true);
    body.transform().setPosition(body.transform().position() * glm::vec3(1, 0, 1) +
                                 glm::vec3(0, 3, 0));
    frames(2);
    body.GetComponent<Rigidbody>()->setKinematic(false);
    body.GetComponent<Rigidbody>()->setVelocity(glm::vec3(0.0f));  // not the lift's speed
    seconds(1.5);
  }
};

TEST_F(SceneBindingsTest, AVolumeStartsLevelOnesSecondSceneOnceForThePlayerOnly) {
  startLevel(1);
  seconds(3.1);  // the opening scene is over
  auto& volume = *world().findPath("Volume")->GetComponent<TriggerBinding>();
  struct Case {
    bool once;
    bool playsAgain;
  };
  for (const Case& c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.once ? "once" : "every time");
    volume.once = c.once;
    put("Ball", {0, 1, 30});  // not the player
    EXPECT_FALSE(active("Level01/Cutscene2"));
    put("Ball", {-5, 3, 30});
    put("Walker", {0, 1, 30});
    EXPECT_TRUE(active("Level01/Cutscene2"));
    put("Walker", {5, 1, 30});
    seconds(4.1);  // the second scene ends
    EXPECT_FALSE(active("Level01/Cutscene2"));
    put("Walker", {0, 1, 30});
    EXPECT_EQ(active("Level01/Cutscene2"), c.playsAgain);
    put("Walker", {5, 1, 30});
    seconds(4.1);
  }
}

TEST_F(SceneBindingsTest, HitsOnTheTargetRaiseLevelNinesCounterAndTheSecondOpensTheDoor) {
  startLevel(9);
  dialogues().Dialogesoff();  // the briefing's dialogue
  seconds(2.1);               // and the opening scene
  Level9& script = *Level9::instance;
  drop("Stone");  // another tag does not count
  EXPECT_EQ(script.TimeEnemyHit, 0);
  drop("Ball");
  EXPECT_EQ(script.TimeEnemyHit, 1);
  EXPECT_FALSE(active("Level09/MainDoor/Open"));
  drop("Ball");
  EXPECT_EQ(script.TimeEnemyHit, 2);
  EXPECT_TRUE(active("Level09/MainDoor/Open"));
  EXPECT_FALSE(active("Level09/MainDoor/Closed"));
}

TEST_F(SceneBindingsTest, AVolumeDrawsANewAwardOnEachEntry) {
  startLevel(1);
  const ScoreScript& awards = *world().findPath("Awards")->GetComponent<ScoreScript>();
  for (int entry = 1; entry <= 2; ++entry) {
    SCOPED_TRACE(entry);
    const std::int32_t before = awards.score;
    put("Walker", {10, 1, 30});
    EXPECT_NE(active("Awards/Cup"), active("Awards/Star"));  // one shown at a time
    EXPECT_GE(awards.score - before, 100);                   // an award is 100 to 199 coins
    put("Walker", {5, 1, 30});
  }
}

TEST_F(SceneBindingsTest, ButtonsSwitchAnObjectAndOpenTheFourthDialogue) {
  startLevel(1);
  press("Buttons/LampOn");
  EXPECT_TRUE(active("Lamp"));
  press("Buttons/LampOff");
  EXPECT_FALSE(active("Lamp"));
  press("Buttons/Talk4");
  EXPECT_EQ(dialogueShown(), "0001");
}

}  // namespace
}  // namespace hc::test

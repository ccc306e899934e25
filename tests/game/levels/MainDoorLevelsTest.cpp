/*
 * Plays the openings of three levels that share one scene file, then the trap in level 15. The
 * opening and trap tests read the log of activation switches, where + marks an object turned on
 * and - one turned off. Reading the log with takeSwitches also empties it, so each expectation
 * covers only what happened since the last read.
 */
#include "game/levels/Level13.h"
#include "game/levels/Level15.h"
#include "game/levels/Level20.h"
#include "game/neighbour/NeighbourAi.h"
#include "tests/game/levels/LevelFixture.h"

namespace hc::test {
namespace {

using Switches = std::vector<std::string>;

// Levels 13, 15 and 20 on scenes/maindoor.json.
class MainDoorLevelsTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    loadFamily("maindoor.json");
  }
};

// The lists are compared as whole vectors, so the order of the switches is checked along with
// their names.
Switches opening(const std::string& g) {
  return {"+" + g + "/ClosedMainDoor", "-Player", "-Controls", "-Neighbour", "-" + g + "/MainDoor",
          "+" + g + "/Cutscene1"};
}
Switches openingEnds(const std::string& g) {
  return {"-" + g + "/ClosedMainDoor", "+Player", "+Controls", "+Neighbour",
          "-" + g + "/Cutscene1"};
}

TEST_F(MainDoorLevelsTest, OpeningsShowTheClosedMainDoorOnlyDuringTheSceneAndNeverTheDoorInPlay) {
  const struct {
    int level;
    Switches extraAtEnd;
    bool openFormShown;  // as the scene has it
  } cases[] = {{13, {}, true},
               {20, {}, false},
               {15, {"+Level15/Stairs/Open", "-Level15/Stairs/Closed"}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // Loaded again for each row, so that no row starts from doors the row before has switched.
    loadFamily("maindoor.json");
    const std::string g = groupOf(c.level);
    startLevel(c.level);
    EXPECT_EQ(takeSwitches(), opening(g));
    EXPECT_EQ(dialogueShown(), "0000");
    // The scene lasts about 2 seconds: nothing may change by 1.9, and all of it must have changed
    // by 2.1.
    seconds(1.9);
    EXPECT_TRUE(takeSwitches().empty());
    seconds(0.2);
    Switches ends = openingEnds(g);
    // Appended last, so level 15 must swap its stairs after the common steps, not among them.
    ends.insert(ends.end(), c.extraAtEnd.begin(), c.extraAtEnd.end());
    EXPECT_EQ(takeSwitches(), ends);
    EXPECT_FALSE(active(g + "/ClosedMainDoor"));
    EXPECT_FALSE(active(g + "/MainDoor"));
    // Neither list names OpenMainDoor, so it must still be as the scene file left it.
    EXPECT_EQ(active(g + "/OpenMainDoor"), c.openFormShown);
  }
}

TEST_F(MainDoorLevelsTest, EachTakesItsOwnSlot) {
  startLevel(13);
  ASSERT_TRUE(Level13_CutScene1::instance);
  EXPECT_EQ(Level13_CutScene1::instance->gameObject().path(), "Level13/Staging");
  EXPECT_FALSE(Level20_CutScene1::instance);
  startLevel(20);
  ASSERT_TRUE(Level20_CutScene1::instance);
  EXPECT_EQ(Level20_CutScene1::instance->gameObject().path(), "Level20/Staging");
}

TEST_F(MainDoorLevelsTest, LevelFifteenTrapOpensTheMainDoorAndFrightensTheNeighbour) {
  startLevel(15);
  seconds(2.1);
  takeSwitches();
  moveInto("Prowler", "Level15/Trap");
  EXPECT_EQ(takeSwitches(), (Switches{"+Level15/OpenMainDoor", "+Level15/FearPoint"}));
  EXPECT_EQ(NeighbourAi::instance->chase_Distance, 20.0f);
  EXPECT_EQ(NeighbourAi::instance->current_Chase_Distance, 20.0f);
  EXPECT_TRUE(NeighbourAi::instance->isEnemyFeelFear);
}

}  // namespace
}  // namespace hc::test

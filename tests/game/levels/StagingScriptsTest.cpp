/*
 * Runs the staging scripts of levels 1 and 9 and compares the log of activation switches with
 * exact, ordered lists. A test starts a level, empties the log by reading it, then moves time to
 * just before and just after the moment a scene should end. Open dialogues hold the scene clocks
 * back, which two of the tests check by waiting far longer than a scene lasts.
 */
#include "game/levels/Level1.h"
#include "game/levels/Level9.h"
#include "game/neighbour/NeighbourAi.h"
#include "tests/game/levels/LevelFixture.h"

namespace hc::test {
namespace {

using Switches = std::vector<std::string>;

class StagingScriptsTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    loadFamily("staging.json");
  }
  NeighbourAi& neighbour() { return *world().findPath("Neighbour")->GetComponent<NeighbourAi>(); }
};

const Switches kPlayLeaves = {"-Player", "-Controls", "-Neighbour"};
const Switches kPlayReturns = {"+Player", "+Controls", "+Neighbour"};

// Keeps the order of the parts, which matters because the result is compared switch by switch.
Switches joined(std::initializer_list<Switches> parts) {
  Switches all;
  for (const Switches& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST_F(StagingScriptsTest, LevelOneTakesItsSlotWhenCreatedAndTheOthersOnTheirFirstFrame) {
  // Activated by hand with no frame run yet, so a slot taken on creation can be told from one
  // taken on the first frame.
  world().findPath("Level01")->SetActive(true);
  world().findPath("Level09")->SetActive(true);
  ASSERT_TRUE(Level1_Cutscene1::instance);
  EXPECT_EQ(Level1_Cutscene1::instance->gameObject().path(), "Level01/Script");
  EXPECT_FALSE(Level9::instance);
  frames(1);
  EXPECT_TRUE(Level9::instance);
}

TEST_F(StagingScriptsTest, LevelOneOpeningKeepsTheMainDoorOpenForPlay) {
  startLevel(1);
  ASSERT_TRUE(Level1_Cutscene1::instance);
  EXPECT_EQ(takeSwitches(),
            joined({kPlayLeaves, {"-Level01/MainDoor/Closed", "+Level01/Cutscene1"}}));
  // The opening lasts about 3 seconds, so 2.9 must still be silent and 3.1 must have ended it.
  seconds(2.9);
  EXPECT_TRUE(takeSwitches().empty());
  seconds(0.2);
  EXPECT_EQ(takeSwitches(), joined({kPlayReturns, {"-Level01/Cutscene1"}}));
  EXPECT_FALSE(active("Level01/MainDoor/Closed"));
  EXPECT_FALSE(active("Level01/MainDoor/Open"));  // no step touches the open form
}

TEST_F(StagingScriptsTest, LevelOneSecondSceneMovesTheNeighbourAndShowsTheGoal) {
  startLevel(1);
  seconds(3.1);
  // Kept to show that the scene changes where the neighbour stands but not which way he faces.
  const glm::quat facing = world().findPath("Neighbour")->transform().rotation();
  for (int play = 1; play <= 2; ++play) {  // the scene may start it again
    SCOPED_TRACE(play);
    // Drops the switches of the opening on the first pass, and any left by the reset at the end of
    // the loop on the second.
    takeSwitches();
    Level1_Cutscene1::instance->CutScene2On();
    EXPECT_EQ(takeSwitches(),
              joined({kPlayLeaves, {"-Level01/StoreRoomDoor", "+Level01/Cutscene2"}}));
    const Transform& placed = world().findPath("Neighbour")->transform();
    EXPECT_EQ(placed.position(), glm::vec3(200, 0, 5));
    EXPECT_EQ(placed.rotation(), facing);
    seconds(3.9);
    EXPECT_TRUE(takeSwitches().empty());
    seconds(0.2);
    EXPECT_EQ(takeSwitches(),
              joined({{"-Level01/Cutscene2", "+Level01/StoreRoomDoor"},
                      kPlayReturns,
                      {"+Level01/LevelCompleteMagicEuraParticle", "+Level01/MainDoor/Closed"}}));
    EXPECT_EQ(neighbour().chase_Distance, 50.0f);
    EXPECT_EQ(neighbour().current_Chase_Distance, 50.0f);
    // Undoes what the scene has just done. Without this the second pass could succeed on the
    // reach, place and objects left by the first.
    neighbour().chase_Distance = neighbour().current_Chase_Distance = 10.0f;
    world().findPath("Neighbour")->transform().setPosition({100, 0, 0});
    Deactivate(Level1_Cutscene1::instance->ClosedMainDoor);
    Deactivate(Level1_Cutscene1::instance->LevelCompleteMagicEuraParticle);
  }
}

TEST_F(StagingScriptsTest, LevelOneOpeningCountsOnlyTimeOutsideADialogue) {
  startLevel(1);
  seconds(1);
  dialogues().Dialoge1On();
  // Not counted by the scene: 1 second before the dialogue and 1.9 after it make 2.9 of the 3, and
  // the last 0.2 completes them.
  seconds(10);
  EXPECT_FALSE(active("Player"));
  dialogues().Dialogesoff();
  seconds(1.9);
  EXPECT_FALSE(active("Player"));
  seconds(0.2);
  EXPECT_TRUE(active("Player"));
}

TEST_F(StagingScriptsTest, LevelNineOpeningWaitsForTheBriefingToClose) {
  startLevel(9);
  ASSERT_TRUE(Level9::instance);
  ASSERT_TRUE(Level9_CutScene1::instance);
  EXPECT_EQ(takeSwitches(), joined({kPlayLeaves, {"+Level09/Cutscene1"}}));
  EXPECT_EQ(dialogueShown(), "1000");
  // The briefing stops game time, so the ten seconds that follow bring the opening no nearer its
  // end. Its 2 seconds begin to count once the dialogue is closed.
  EXPECT_EQ(world().time().timeScale(), 0.0f);
  seconds(10);
  EXPECT_TRUE(takeSwitches().empty());
  dialogues().Dialogesoff();
  seconds(1.9);
  EXPECT_TRUE(takeSwitches().empty());
  seconds(0.2);
  EXPECT_EQ(takeSwitches(), joined({kPlayReturns, {"-Level09/Cutscene1"}}));
}

TEST_F(StagingScriptsTest, LevelNineOpensTheMainDoorOnTheSecondHit) {
  const Switches opened = {"-Level09/MainDoor/Closed", "+Level09/MainDoor/Open",
                           "+Level09/FearPoint"};
  // Only a count of exactly 2 opens the door. A count that jumps straight to 3 leaves it shut,
  // just as 1 does.
  for (const auto& [hits, switches] :
       {std::pair{1, Switches{}}, std::pair{3, Switches{}}, std::pair{2, opened}}) {
    SCOPED_TRACE(hits);
    loadFamily("staging.json");
    startLevel(9);
    takeSwitches();
    // Written straight into the counter, without a thrown object; the script acts on it in the
    // next frame.
    Level9::instance->TimeEnemyHit = hits;
    frames(1);
    EXPECT_EQ(takeSwitches(), switches);
    EXPECT_EQ(NeighbourAi::instance->isEnemyFeelFear, !switches.empty());
  }
}

}  // namespace
}  // namespace hc::test

#include "game/levels/Level18.h"
#include "game/levels/Level19.h"
#include "game/player/SC_FPSController.h"
#include "tests/game/levels/LevelFixture.h"

namespace hc::test {
namespace {

using Switches = std::vector<std::string>;

// Levels 18 and 19 on scenes/hideout.json.
class HideoutTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    loadFamily("hideout.json");
  }
};

TEST_F(HideoutTest, LevelEighteensNeighbourStaysAwayUntilTheSecondSceneEnds) {
  startLevel(18);
  EXPECT_EQ(takeSwitches(), (Switches{"-Player", "-Controls", "-Neighbour", "+Level18/Cutscene1",
                                      "-Level18/UpperRoomRightDoor", "-Level18/UpperLeftRoom"}));
  seconds(2.1);
  EXPECT_EQ(takeSwitches(), (Switches{"+Player", "+Controls", "-Level18/Cutscene1",
                                      "+Level18/UpperRoomRightDoor", "+Level18/UpperLeftRoom"}));
  seconds(30);  // however long the player takes
  EXPECT_FALSE(active("Neighbour"));

  Activate(Level18_CutScene1::instance->PlayerHideMagicEura);  // as the oil on the floor does
  takeSwitches();
  world().log().clear();
  walkInto("Level18/Hideout");
  EXPECT_EQ(logCount("CutScene2On"), 1u);
  EXPECT_EQ(takeSwitches(), (Switches{"-Level18/Hideout", "-Player", "-Controls",
                                      "+Level18/Cutscene2", "-Hands/HeldItem"}));
  EXPECT_TRUE(SC_FPSController::instance->NoItemPose);  // the hands come back empty
  seconds(2.9);
  EXPECT_TRUE(takeSwitches().empty());
  seconds(0.2);
  EXPECT_EQ(takeSwitches(), (Switches{"-Level18/Cutscene2", "+Player", "+Controls",
                                      "+Level18/CheckPoints", "+Neighbour"}));
}

TEST_F(HideoutTest, LevelNineteenBringsTheNeighbourBackWithThePlayer) {
  startLevel(19);
  EXPECT_EQ(takeSwitches(), (Switches{"-Player", "-Controls", "-Neighbour", "+Level19/Cutscene1"}));
  seconds(2.1);
  EXPECT_EQ(takeSwitches(), (Switches{"+Player", "+Neighbour", "+Controls", "-Level19/Cutscene1"}));
  Level19_CutScene1::instance->CutScene2();  // there is no second scene
  EXPECT_TRUE(takeSwitches().empty());
}

// The powder takes effect 2 s after the first entry; a second entry within
// those 2 s adds nothing, since the first run takes the trigger away.
TEST_F(HideoutTest, ThePowderMarkerReleasesTheChainTwoSecondsAfterTheFirstEntry) {
  startLevel(19);
  seconds(2.1);
  Activate(Level19_CutScene1::instance->MagicEuraForPowder);  // as taking the powder does
  takeSwitches();
  walkInto("Level19/PowderMarker");
  walkInto("Level19/PowderMarker");
  seconds(1.8);
  EXPECT_EQ(neighbourAi().chase_Distance, 10.0f);
  EXPECT_TRUE(takeSwitches().empty());
  seconds(0.2);
  EXPECT_EQ(takeSwitches(),
            (Switches{"+Level19/ParticlePowder", "+Level19/CheckPoints", "-Level19/PowderMarker"}));
  EXPECT_EQ(neighbourAi().chase_Distance, 100.0f);
  EXPECT_EQ(neighbourAi().current_Chase_Distance, 100.0f);
  neighbourAi().setReach(10.0f);
  seconds(1);
  EXPECT_EQ(neighbourAi().chase_Distance, 10.0f);
  EXPECT_TRUE(takeSwitches().empty());
}

}  // namespace
}  // namespace hc::test

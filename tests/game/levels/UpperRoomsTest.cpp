/*
 * Checks the openings of levels 16, 21 and 22 and the checkpoints that shorten the neighbour's
 * reach. The openings are compared with ordered lists of activation switches, read just before and
 * just after each stage should end. The checkpoint test instead walks through a chain of markers
 * and reads the level's counter and the neighbour's two distances after the fourth and the fifth.
 */
#include "game/levels/Level16.h"
#include "game/levels/Level21.h"
#include "game/levels/Level22.h"
#include "tests/game/levels/LevelFixture.h"

namespace hc::test {
namespace {

using Switches = std::vector<std::string>;

// Levels 16, 21 and 22 on scenes/upper_rooms.json.
class UpperRoomsTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    loadFamily("upper_rooms.json");
  }
};

TEST_F(UpperRoomsTest, LevelSixteenShowsTheFlagCameraBeforeThePlayerGetsControl) {
  startLevel(16);
  // The rooms and the stairs door are hidden here and come back only after the flag camera, two
  // stages later.
  EXPECT_EQ(takeSwitches(), (Switches{"-Player", "-Controls", "-Neighbour", "+Level16/Cutscene1",
                                      "-Level16/UpperLeftRoom", "-Level16/UpperRoomRightDoor",
                                      "-Level16/StairsDoor"}));
  seconds(1.9);
  EXPECT_TRUE(takeSwitches().empty());
  seconds(0.2);
  // The first stage ends at about 2 seconds and only hands over to the flag camera; the player is
  // still away.
  EXPECT_EQ(takeSwitches(), (Switches{"+Level16/FlagCamera", "-Level16/Cutscene1"}));
  // The flag camera stays for about 3 seconds of its own: at 4.9 seconds from the start nothing
  // has changed, and at 5.1 play begins.
  seconds(2.8);
  EXPECT_TRUE(takeSwitches().empty());
  seconds(0.2);
  EXPECT_EQ(takeSwitches(), (Switches{"-Level16/FlagCamera", "+Player", "+Controls", "+Neighbour",
                                      "+Level16/UpperRoomRightDoor", "+Level16/UpperLeftRoom",
                                      "+Level16/UpperRoomRight/Open",
                                      "-Level16/UpperRoomRight/Closed", "+Level16/StairsDoor"}));
}

TEST_F(UpperRoomsTest, TheFlagCameraWaitsOutADialogue) {
  startLevel(16);
  seconds(3);  // one second into the flag camera
  dialogues().Dialoge1On();
  seconds(10);
  EXPECT_TRUE(active("Level16/FlagCamera"));
  dialogues().Dialogesoff();
  // One of the camera's 3 seconds was spent before the dialogue, so 2 are left: 1.9 falls short
  // and 2.1 is enough.
  seconds(1.9);
  EXPECT_FALSE(active("Player"));
  seconds(0.2);
  EXPECT_TRUE(active("Player"));
}

TEST_F(UpperRoomsTest, LevelsTwentyOneAndTwentyTwoOpenTheUpperRightRoom) {
  struct Case {
    int level;
    Switches opening, play;
  };
  // Level 21 also hides its main door for the scene and brings it back, while level 22 has no such
  // switch.
  const Case cases[] = {
      {21,
       {"-Player", "-Controls", "-Neighbour", "-Level21/MainDoor", "+Level21/Cutscene1",
        "-Level21/StairsDoor"},
       {"+Player", "+Controls", "+Neighbour", "+Level21/MainDoor", "+Level21/UpperRoomRight/Open",
        "-Level21/UpperRoomRight/Closed", "+Level21/StairsDoor", "-Level21/Cutscene1"}},
      {22,
       {"-Player", "-Controls", "-Neighbour", "+Level22/Cutscene1", "-Level22/StairsDoor"},
       {"+Player", "+Controls", "+Neighbour", "+Level22/UpperRoomRight/Open",
        "-Level22/UpperRoomRight/Closed", "+Level22/StairsDoor", "-Level22/Cutscene1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    // A fresh scene for each level, so the doors opened by one are closed again for the next.
    loadFamily("upper_rooms.json");
    startLevel(c.level);
    EXPECT_EQ(takeSwitches(), c.opening);
    seconds(1.9);
    EXPECT_TRUE(takeSwitches().empty());
    seconds(0.2);
    EXPECT_EQ(takeSwitches(), c.play);
  }
}

// The fourth checkpoint leaves the reach as it was; from the fifth on it is
// 3 on every frame, whatever else wrote it in between.
TEST_F(UpperRoomsTest, TheFifthCheckpointNarrowsTheNeighboursReachForGood) {
  struct Case {
    int level;
    // Each level script is a class of its own with its own instance, so the counter is reached
    // through a function. It is called only after the level has started, when instance is set.
    std::int32_t (*num)();
  };
  const Case cases[] = {
      {16, [] { return Level16::instance->num; }},
      {21, [] { return Level21::instance->num; }},
      {22, [] { return Level22::instance->num; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    loadFamily("upper_rooms.json");
    startLevel(c.level);
    seconds(2.1);
    // The markers are entered in order, and each raises the counter by one, from 1 to 4.
    for (int marker = 1; marker <= 4; ++marker) walkInto("Chain/CP" + std::to_string(marker));
    EXPECT_EQ(c.num(), 4);
    EXPECT_EQ(neighbourAi().chase_Distance, 10.0f);
    walkInto("Chain/CP5");
    EXPECT_EQ(c.num(), 5);
    EXPECT_EQ(neighbourAi().chase_Distance, 3.0f);
    EXPECT_EQ(neighbourAi().current_Chase_Distance, 3.0f);
    // Plays the part of another script raising the reach; one frame must be enough to bring both
    // distances back to 3.
    neighbourAi().setReach(2000.0f);
    frames(1);
    EXPECT_EQ(neighbourAi().chase_Distance, 3.0f);
    EXPECT_EQ(neighbourAi().current_Chase_Distance, 3.0f);
  }
}

}  // namespace
}  // namespace hc::test
